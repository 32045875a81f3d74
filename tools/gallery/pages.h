// The gallery's pages. Each fills `page` with one of everything, to be looked at and tried by hand.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "lib/VardelBase.h"

namespace gallery {

// What the pages are laid out for.
inline constexpr engine::Size kPageSize{360, 640};

// Shows what the last control to be used has answered.
using Report = std::function<void(const std::string&)>;

void showEnginePage(engine::Group& page, const Report& report);
void showKitPage(vardel::Vardel& kit, engine::Group& page, const Report& report);

}  // namespace gallery
