/*
 * Keeps the display tree in order and turns it into drawn items and touch hits. Each object maps
 * its own coordinates to its parent's through toParent. Drawing multiplies these matrices on the
 * way down, while picking carries the point through their inverses. Both follow the order of
 * children_, picking from its end so that the topmost comes first. Removal takes an object out of
 * its parent and flags everything below it, which is what a Ref checks.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void Object::absorbTouches() {
    onTouch = [](const Touch&) { return true; };
}

void Object::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Object::setScale(float scale) {
    xScale = scale;
    yScale = scale;
}

// Measures the size before scaling, so the present scale has no influence. A 200 by 50 object in a
// room of 100 by 100 gets the factors 0.5 and 1, and the smaller one scales both axes.
void Object::shrinkToFit(Size room) {
    const auto factor = [](float length, float most) { return length > most ? most / length : 1; };
    setScale(std::min(factor(width(), room.width), factor(height(), room.height)));
}

void Object::toFront() {
    if (parent_ != nullptr) parent_->insert(*this);
}

void Object::toBack() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto self = std::find(siblings.begin(), siblings.end(), shared_from_this());
    // Moves this object to the front and shifts those before it up by one, keeping their order: a,
    // b, c with c sent back becomes c, a, b.
    std::rotate(siblings.begin(), self, self + 1);
}

void Object::removeSelf() {
    if (removed_) return;
    const auto self = shared_from_this();
    engine_.retire(self);
    // The parent's pointer goes here, so self has to hold the object until the function ends.
    if (parent_ != nullptr) std::erase(parent_->children_, self);
    parent_ = nullptr;
    markRemoved();
}

Point Object::pivot() const {
    const Rect box = localBounds();
    return {box.left + anchor.x * box.width(), box.top + anchor.y * box.height()};
}

Matrix Object::toParent() const {
    // The rightmost matrix acts first: the pivot goes to the origin, then come scale and rotation,
    // and last the move to (x, y).
    Matrix placed = Matrix::translation({x, y});
    if (rotation != 0) placed = placed * Matrix::rotation(rotation);
    return placed * Matrix::scaling(xScale, yScale) * Matrix::translation(Point{} - pivot());
}

Matrix Object::toScreen() const {
    return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

void Object::pick(Point point, std::vector<Ref<Object>>& hits) {
    if (localBounds().contains(point)) hits.push_back(ref());
}

void Object::drawLook(Frame& frame, const Placement& placement, Look look) const {
    DrawItem item{std::move(look), localBounds().size(), placement.toScreen, placement.alpha, placement.clip};
    if (!item.clip || item.clip->touches(item.screenBounds())) frame.items.push_back(std::move(item));
}

void Group::insert(Object& object) {
    // Held before the old parent lets go, or the erase could destroy the object. Erasing first
    // also keeps an object from standing twice in the same group.
    auto child = object.shared_from_this();
    if (object.parent_ != nullptr) std::erase(object.parent_->children_, child);
    object.parent_ = this;
    children_.push_back(std::move(child));
    if (isRemoved()) object.markRemoved();
}

int Group::countDescendants() const {
    int count = 0;
    for (const auto& child : children_) {
        const auto* group = dynamic_cast<const Group*>(child.get());
        count += 1 + (group != nullptr ? group->countDescendants() : 0);
    }
    return count;
}

Rect Group::localBounds() const {
    if (const auto visible = window()) return *visible;
    if (children_.empty()) return {};
    Rect box = children_.front()->bounds();
    for (size_t i = 1; i < children_.size(); ++i) box = box.united(children_[i]->bounds());
    return box;
}

std::vector<Ref<Object>> Group::objectsAt(Point point) {
    std::vector<Ref<Object>> hits;
    pick(screenToLocal(point), hits);
    return hits;
}

Point Group::pivot() const {
    return anchorChildren ? Object::pivot() : Point{};
}

void Group::draw(Frame& frame, const Placement& placement) const {
    std::optional<Rect> clip = placement.clip;
    if (const auto visible = window()) {
        const Rect onScreen = placement.toScreen(*visible);
        // Windows nest: a child is clipped to the overlap of this window with those around it.
        clip = onScreen.intersected(clip.value_or(onScreen));
    }
    for (const auto& child : children_) {
        if (child->alpha <= 0) continue;
        const float opacity = placement.alpha * std::min(child->alpha, 1.0F);
        child->draw(frame, {placement.toScreen * child->toParent(), opacity, clip});
    }
}

// A group lies under a point when one of its children does, or its window.
void Group::pick(Point point, std::vector<Ref<Object>>& hits) {
    const auto visible = window();
    if (visible && !visible->contains(point)) return;

    const size_t before = hits.size();
    std::for_each(children_.rbegin(), children_.rend(), [&](const auto& child) {
        if (child->alpha > 0) child->pick(child->toParent().inverse(point), hits);
    });
    // The group follows its children in the list because it lies beneath them.
    if (visible || hits.size() > before) hits.push_back(ref());
}

void Group::markRemoved() {
    Object::markRemoved();
    for (const auto& child : children_) child->markRemoved();
}

}  // namespace engine
