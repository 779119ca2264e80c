#pragma once

namespace models {

// How many views show a model right now. Each view opens once when it becomes
// active and closes once when it is left; the model is active while any is
// open. A view may close without having opened (a page torn down before it
// was shown, a view left after the connection ended): that changes nothing,
// so no view can take away another's activity.
//
// The calls tell the model when its state turns, so it acts on the first
// view and the last only.
class ActiveViews
{
public:
    // True when this is the first view.
    bool open() { return views++ == 0; }
    // True when this was the last view.
    bool close()
    {
        if (views == 0)
            return false;
        return --views == 0;
    }
    // Every view is gone at once (the connection ended). True when there were any.
    bool closeAll()
    {
        const bool were = views > 0;
        views = 0;
        return were;
    }

    bool any() const { return views > 0; }
    int count() const { return views; }

private:
    int views = 0;
};

} // namespace models
