#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>

class QMetaObject;

// What kind of item the shared measure is given, told by the item's type:
// a text, a field, a row that sets its children side by side, another
// positioner, a loader, a frame around what it holds, a button and any other
// control. Kinds are never guessed from which properties an item happens to
// have, which a column shares with a row.
class Q_DECL_EXPORT ItemKind : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind {
        Other,
        Text,       // a text item, or a text area
        Field,      // a one-line text input, or a text field
        Row,        // a Row or a RowLayout: its children side by side
        Positioner, // a Column, a Grid or a Flow
        Loader,
        Frame,      // a pane, a frame, a group box or a container of controls
        Button,     // any button, switch or check box: a control with a text
        Control,    // any other control
    };
    Q_ENUM(Kind)

    explicit ItemKind(QObject *parent = nullptr);

    Q_INVOKABLE Kind of(QObject *item);

private:
    QHash<const QMetaObject *, Kind> known;
};
