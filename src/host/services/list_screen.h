// A closable screen with a scrolling list: rows on cards, under headings.
#pragma once

#include <string>
#include <vector>

#include "host/services/panel.h"

namespace host {

struct ListRow {
    std::string badge;  // a star when empty
    engine::Color badgeColor;
    std::string label;
    std::string detail;  // under the label
    std::string value;   // at the right
};

struct ListSection {
    std::string heading;
    std::vector<ListRow> rows;
};

struct ListScreen {
    Lingua language = Lingua::en;
    std::string title;
    std::vector<ListSection> sections;
    std::string notice;  // shown in place of the list
};

// Removing the group closes the screen.
engine::Ref<engine::Group> drawListScreen(engine::Engine& engine, const ListScreen& screen);

}  // namespace host
