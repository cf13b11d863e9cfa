/*
 * Turns a spec into a finished widget on its parent: a group box, or a radio button or tick box. A
 * font or style sheet missing from the spec is not set, so the widget keeps its inherited look.
 */
#include "games/core/ui/panel_choices.h"

#include "platform/ui/controls.h"
#include "shell/ui/game_screen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace settings_panel {

QGroupBox* Titled_Frame(QWidget* parent, const Frame_Spec& spec) {
    auto* f = new QGroupBox(spec.title, parent);
    f->setObjectName(spec.name);
    if (spec.font) f->setFont(*spec.font);
    if (!spec.sheet.isEmpty()) f->setStyleSheet(spec.sheet);
    platform::ui::placeTwips(f, spec.place.left, spec.place.top, spec.place.width, spec.place.height);
    return f;
}

template <class W> W* Choice(GameScreen& screen, QWidget* parent, const Choice_Spec& spec) {
    auto* w = new W(spec.text, parent);
    w->setObjectName(spec.name);
    if (spec.font) w->setFont(*spec.font);
    if (!spec.sheet.isEmpty()) w->setStyleSheet(spec.sheet);
    platform::ui::placeTwips(w, spec.place.left, spec.place.top, spec.place.width, spec.place.height);
    if (spec.focus_back) screen.Focus_Back_On_Release(w);
    return w;
}

// The template's body is visible only in this source file, so each widget type used elsewhere
// needs an instantiation here, or its callers fail to link.
template QRadioButton* Choice<QRadioButton>(GameScreen&, QWidget*, const Choice_Spec&);
template QCheckBox* Choice<QCheckBox>(GameScreen&, QWidget*, const Choice_Spec&);

} // namespace settings_panel
