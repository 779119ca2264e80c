#pragma once

#include <models/core/Node.h>

namespace models {

// Which page is shown, and which one was shown just before.
class MainToolbar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lastActivePage READ lastActivePage WRITE setLastActivePage NOTIFY lastActivePageChanged)
    Q_PROPERTY(QObject *images READ images CONSTANT)
public:
    explicit MainToolbar(QObject *parent = nullptr);

    int lastActivePage() const { return current; }
    void setLastActivePage(int page);
    QObject *images() const { return imageSet; }

    Q_INVOKABLE bool isPreviousPage(int page) const { return page == previous; }
    Q_INVOKABLE void update();

signals:
    void lastActivePageChanged();

private:
    int current;
    int previous;
    Node *imageSet;
};

// The toolbar's icon lists, [normal, hovered] per page.
class ToolbarImages : public Node
{
    Q_OBJECT
public:
    explicit ToolbarImages(QObject *parent = nullptr);
    // The page shown: its button's icons are those of the current look.
    void setCurrent(int page);
    Q_INVOKABLE void connectionChanged();

private:
    int current;
};

} // namespace models
