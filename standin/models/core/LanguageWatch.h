#pragma once

#include <QObject>

namespace models {

// Tells model objects outside the data tree that the application's language
// changed, so that texts they build with tr() are built again. The device model
// retranslates its data tree itself; objects that family models create in code
// (message sets, coordinates) are not part of that walk.
class LanguageWatch : public QObject
{
    Q_OBJECT
public:
    static LanguageWatch *instance();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace models
