/*
 * Hooks a factory into Qt that wraps board views and quiet labels in accessible interfaces of
 * their own, picked by class name. For other objects it returns null, which leaves them to Qt.
 */
#include "app/Accessibility.h"

#include "app/BoardAccessible.h"
#include "app/BoardView.h"
#include "app/QuietLabel.h"

namespace
{
QAccessibleInterface *GameWidgetFactory(const QString &className, QObject *object)
{
    // The static casts below trust the class name, so null and non-widgets leave first.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TBoardView"))
        return new TBoardAccessible(static_cast<TBoardView *>(object));
    if (className == QLatin1String("TQuietLabel"))
        return new TQuietLabelAccessible(static_cast<TQuietLabel *>(object));
    return nullptr;
}
} // namespace

void InstallAccessibility()
{
    // Qt keeps its factories for the life of the program: one is enough.
    static const bool installed = [] {
        QAccessible::installFactory(GameWidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
