#include "shell/ui/wheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace Menus {

namespace {

// True for the controls that use the wheel themselves (lists, combo and spin boxes, sliders).
bool usesWheel(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// Sees the wheel events of the application while a window is hooked. A hooked grid takes every
// wheel event over it; a hooked window those over itself and its plain controls (labels, pictures),
// while a control that uses the wheel itself (a list or combo box) keeps it.
class Wheel_Hook : public QObject {
public:
    QPointer<QTableView> grid;
    QPointer<QWidget> form;
    QPointer<QWidget> hooked;
    int remainder = 0;

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::Wheel || !hooked || !obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        if (w != hooked && !hooked->isAncestorOf(w)) return false;
        if (form)
            for (QWidget* up = w; up && up != hooked; up = up->parentWidget())
                if (usesWheel(up)) return false;
        Wheel_Proc(static_cast<QWheelEvent*>(e)->angleDelta().y());
        return true;  // the wheel is not passed on
    }

    void Wheel_Proc(int movement) {
        remainder += movement;
        const int notches = remainder / kWheelNotch;  // truncated towards zero
        remainder -= notches * kWheelNotch;
        if (notches == 0) return;
        if (grid) {
            const int fixedRows = 0;  // the column headings are not rows of the grid
            int top = Grid_Top_Row(grid) - notches;
            if (top < fixedRows) top = fixedRows;
            const int rows = grid->model() ? grid->model()->rowCount() : 0;
            if (top > rows - 1) top = rows - 1;
            if (top >= 0) Set_Grid_Top_Row(grid, top);
        } else if (form) {
            QMetaObject::invokeMethod(form, "Mouse_Wheel", Qt::DirectConnection, Q_ARG(int, notches));
        }
    }
};

Wheel_Hook*& theHook() {
    static Wheel_Hook* h = nullptr;
    return h;
}

Wheel_Hook& hook() {
    Wheel_Hook*& h = theHook();
    if (!h) {
        h = new Wheel_Hook;
        h->setParent(qApp);
    }
    return *h;
}

void install(QWidget* target, QTableView* grid, QWidget* form) {
    Unhook_Wheel();
    if (!target || !qApp) return;
    Wheel_Hook& h = hook();
    h.grid = grid;
    h.form = form;
    h.hooked = target;
    h.remainder = 0;
    qApp->installEventFilter(&h);
    // The hook ends with the hooked window.
    QObject::connect(target, &QObject::destroyed, &h, [target] {
        if (Wheel_Hook* cur = theHook(); cur && (cur->hooked == target || !cur->hooked)) Unhook_Wheel();
    });
}

} // namespace

void Hook_Grid_Wheel(QTableView* grid) {
    if (grid) grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    install(grid, grid, nullptr);
}

void Hook_Form_Wheel(QWidget* form) { install(form, nullptr, form); }

void Unhook_Wheel() {
    Wheel_Hook* h = theHook();
    if (!h) return;
    if (qApp) qApp->removeEventFilter(h);
    if (h->hooked) QObject::disconnect(h->hooked, &QObject::destroyed, h, nullptr);
    h->hooked = nullptr;
    h->grid = nullptr;
    h->form = nullptr;
    h->remainder = 0;
}

QWidget* Wheel_Hooked() {
    Wheel_Hook* h = theHook();
    return h ? h->hooked.data() : nullptr;
}

int Wheel_Remainder() {
    Wheel_Hook* h = theHook();
    return h ? h->remainder : 0;
}

int Grid_Top_Row(const QTableView* grid) {
    if (!grid) return 0;
    // Scrolled by whole rows, the scroll bar's value is the first row in view.
    if (grid->verticalScrollMode() == QAbstractItemView::ScrollPerItem) return grid->verticalScrollBar()->value();
    const int row = grid->rowAt(0);
    return row < 0 ? 0 : row;
}

void Set_Grid_Top_Row(QTableView* grid, int row) {
    if (!grid || !grid->model() || row < 0 || row >= grid->model()->rowCount()) return;
    if (grid->verticalScrollMode() == QAbstractItemView::ScrollPerItem) grid->verticalScrollBar()->setValue(row);
    else grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

} // namespace Menus
