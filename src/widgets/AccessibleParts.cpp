#include "AccessibleParts.h"

#include "ListPane.h"
#include "ScheduleListView.h"
#include "StatusLine.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>

namespace nerav {

namespace {

// A row of a schedule list.
class RowAccessible : public QAccessibleInterface
{
public:
    RowAccessible(ScheduleListView *view, const QModelIndex &index) : m_view(view), m_index(index)
    {
    }

    const ScheduleListView *view() const { return m_view; }
    QModelIndex index() const { return m_index; }

    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        if (kind == QAccessible::Name) {
            const QVariant spoken = m_index.data(Qt::AccessibleTextRole);
            return spoken.isValid() ? spoken.toString() : m_index.data().toString();
        }
        if (kind == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QWidget *viewport = m_view->viewport();
        if (!QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersects(rect()))
            state.invisible = true;
        state.selectable = true;
        state.focusable = true;
        const QItemSelectionModel *selection = m_view->selectionModel();
        state.selected = selection && selection->isSelected(m_index);
        // Only the list that has the focus has a focused row.
        state.focused = m_view->hasFocus() && selection && selection->currentIndex() == m_index;
        state.disabled = !m_view->isEnabled();
        return state;
    }

private:
    QPointer<ScheduleListView> m_view;
    QPersistentModelIndex m_index;
};

// A schedule list with its rows as children.
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(ScheduleListView *view) : QAccessibleWidget(view, QAccessible::List) { }

    ~ListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_rows)) {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    ScheduleListView *view() const { return static_cast<ScheduleListView *>(widget()); }

    int childCount() const override { return view()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        const QModelIndex item = view()->rowIndex(index);
        if (!item.isValid())
            return nullptr;
        // A row keeps its interface while it stays where it is; a moved row gets a new one.
        const auto known = m_rows.constFind(index);
        if (known != m_rows.cend()) {
            auto *row = static_cast<RowAccessible *>(QAccessible::accessibleInterface(*known));
            if (row && row->isValid() && row->index() == item)
                return row;
            if (row)
                QAccessible::deleteAccessibleInterface(*known);
        }
        auto *row = new RowAccessible(view(), item);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *row = dynamic_cast<const RowAccessible *>(child);
        if (row && row->isValid() && row->view() == view())
            return row->index().row();
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex item = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return item.isValid() ? child(item.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const int current = view()->currentRow();
        return view()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_rows;
};

// A list's frame, with the context menu open on its list as its last child.
class PaneAccessible : public QAccessibleWidget
{
public:
    explicit PaneAccessible(ListPane *pane) : QAccessibleWidget(pane, QAccessible::Grouping) { }

    QMenu *openMenu() const { return static_cast<ListPane *>(widget())->openMenu(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<ListPane *>(widget())->title();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (openMenu() ? 1 : 0);
    }

    QAccessibleInterface *child(int index) const override
    {
        QMenu *menu = openMenu();
        if (menu && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(menu);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QMenu *menu = openMenu();
        if (menu && child && child->object() == menu)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

// An item of a list's context menu.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QMenu *menu, QAction *action) : m_menu(menu), m_action(action) { }

    QAction *action() const { return m_action; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return QString();
        // The access key's mark is not read: "&Add..." is "Add...".
        QString name = m_action->text();
        return name.remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !m_menu->isVisible();
        state.disabled = !m_action->isEnabled();
        state.focusable = m_action->isEnabled() && !m_action->isSeparator();
        state.focused = m_menu->activeAction() == m_action;
        state.hotTracked = state.focused;
        return state;
    }

    QStringList actionNames() const override
    {
        return isValid() && m_action->isEnabled() ? QStringList {pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid() || !m_action->isEnabled())
            return;
        m_menu->hide();
        m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// A list's context menu, a child of the list's frame rather than of the application.
class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(ListMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) { }

    ~MenuAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_items)) {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    QMenu *menu() const { return static_cast<QMenu *>(widget()); }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu()->parentWidget());
    }
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        QAction *action = menu()->actions().value(index);
        if (!action)
            return nullptr;
        if (QAccessible::Id id = m_items.value(action)) {
            if (QAccessibleInterface *known = QAccessible::accessibleInterface(id))
                return known;
        }
        auto *item = new MenuItemAccessible(menu(), action);
        m_items.insert(action, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const MenuItemAccessible *>(child);
        return item ? int(menu()->actions().indexOf(item->action())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(int(menu()->actions().indexOf(action))) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? child(int(menu()->actions().indexOf(active))) : nullptr;
    }

private:
    mutable QHash<QAction *, QAccessible::Id> m_items;
};

// A status line: its text is its name and can be read as text.
class StatusAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StatusAccessible(StatusLine *line)
        : QAccessibleWidget(line, QAccessible::StatusBar) { }

    QString shown() const { return static_cast<StatusLine *>(widget())->text(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown().isEmpty() ? widget()->accessibleDescription() : shown();
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

QAccessibleInterface *Interface(const QString &className, QObject *object)
{
    if (className == QLatin1String("nerav::ScheduleListView"))
        return new ListAccessible(static_cast<ScheduleListView *>(object));
    if (className == QLatin1String("nerav::ListPane"))
        return new PaneAccessible(static_cast<ListPane *>(object));
    if (className == QLatin1String("nerav::ListMenu"))
        return new MenuAccessible(static_cast<ListMenu *>(object));
    if (className == QLatin1String("nerav::StatusLine"))
        return new StatusAccessible(static_cast<StatusLine *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleParts()
{
    static const bool installed = [] {
        QAccessible::installFactory(Interface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace nerav
