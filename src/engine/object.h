// The display tree: objects, and the groups that own them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/frame.h"
#include "engine/ref.h"

namespace engine {

class Engine;
class Group;

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Point position;  // on the screen
    Point start;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(Engine& engine) : engine_(engine) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Where the anchor stands in the parent. The object is scaled and rotated about it.
    float x = 0;
    float y = 0;
    Point anchor{0.5F, 0.5F};  // in fractions of the object's size, from its top left corner
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;  // degrees, clockwise
    float alpha = 1;     // at 0 the object is neither drawn nor touched

    // Answering true to a touch's beginning captures it: all the rest of it comes here, and nothing
    // below sees any of it.
    std::function<bool(const Touch&)> onTouch;
    // A touch that began and ended on the object. It takes the touch too, unless taps pass through.
    Callback onTap;
    bool tapsPassThrough = false;
    // A touch on the object, or on anything in it, that has turned into a vertical drag. Whoever had
    // captured the touch sees it cancelled.
    std::function<void(const Touch&)> onDrag;
    std::function<void(float notches)> onWheel;

    // Keeps every touch from what lies under the object.
    void absorbTouches();

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(float scale);
    // Sets the scale to 1, or to as much less as lets the object fit.
    void shrinkToFit(Size room);

    // Each moves the object so that this edge of its bounds lies there.
    void setLeft(float left) { x += left - bounds().left; }
    void setRight(float right) { x += right - bounds().right; }
    void setTop(float top) { y += top - bounds().top; }
    void setBottom(float bottom) { y += bottom - bounds().bottom; }

    // Before scale and rotation.
    virtual Rect localBounds() const = 0;
    float width() const { return localBounds().width(); }
    float height() const { return localBounds().height(); }
    // In the parent's coordinates.
    Rect bounds() const { return toParent()(localBounds()); }
    Rect screenBounds() const { return toScreen()(localBounds()); }
    Point screenToLocal(Point point) const { return toScreen().inverse(point); }
    // Whether the point of the screen lies within the object's bounds.
    bool contains(Point point) const { return localBounds().contains(screenToLocal(point)); }

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    // Ends the object with its children, transitions, timers and listeners. Its memory lasts until the
    // running callback returns, so a listener may remove its own object.
    virtual void removeSelf();
    bool isRemoved() const { return removed_; }

    Engine& engine() const { return engine_; }
    // Not to be used in a constructor.
    Ref<Object> ref() { return shared_from_this(); }

protected:
    friend class Group;

    // How an object's own coordinates reach the screen.
    struct Placement {
        Matrix toScreen;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    // The point, in the object's own coordinates, that stands at (x, y).
    virtual Point pivot() const;
    virtual void draw(Frame& frame, const Placement& placement) const = 0;
    // Adds what lies under the point, which is in the object's own coordinates, topmost first.
    virtual void pick(Point point, std::vector<Ref<Object>>& hits);
    virtual void markRemoved() { removed_ = true; }

    // How a leaf draws itself.
    void drawLook(Frame& frame, const Placement& placement, Look look) const;

private:
    Matrix toParent() const;
    Matrix toScreen() const;

    Engine& engine_;
    Group* parent_ = nullptr;
    bool removed_ = false;
};

class Group : public Object {
public:
    using Object::Object;

    // Whether the anchor applies to the box around all children. Otherwise (x, y) places their origin.
    bool anchorChildren = false;

    // Makes an object on top of the others. Every constructor takes the engine first.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto object = std::make_shared<T>(engine(), std::forward<Args>(args)...);
        insert(*object);
        return object;
    }

    // Takes the object from where it is and puts it on top of the others.
    void insert(Object& object);

    // All objects below this one, at any depth.
    int countDescendants() const;
    Rect localBounds() const override;

    // The tree from here down as a frame's items, and the objects under a point of the screen.
    void drawTree(Frame& frame) const { draw(frame, {}); }
    std::vector<Ref<Object>> objectsAt(Point point);

protected:
    // The part of the group outside of which nothing of it is seen or touched.
    virtual std::optional<Rect> window() const { return std::nullopt; }

    Point pivot() const override;
    void draw(Frame& frame, const Placement& placement) const override;
    void pick(Point point, std::vector<Ref<Object>>& hits) override;
    void markRemoved() override;

private:
    friend class Object;

    std::vector<std::shared_ptr<Object>> children_;  // bottom to top
};

}  // namespace engine
