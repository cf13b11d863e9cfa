/*
 * Plays one sound at a time and keeps the buttons and the file label in step with that play. A
 * caller sets FileName and calls Open, which copies the name; Play works from the copy, so a later
 * change of FileName counts only from the next Open. Whatever changes the state ends in refresh,
 * which derives the controls from open_ and playing_.
 */
#include "settings/ui/sound_preview.h"

#include "platform/program_folder.h"
#include "platform/sound.h"
#include "platform/ui/twips.h"
#include "store/file_io_basics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace {
QIcon drawIcon(bool play) {
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 110));
    if (play) {
        const QPointF tri[3] = {QPointF(8, 5), QPointF(23, 14), QPointF(8, 23)};
        p.drawPolygon(tri, 3);
    } else {
        p.drawRect(QRectF(7, 7, 14, 14));
    }
    return QIcon(pm);
}
} // namespace

Sound_Preview::Sound_Preview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mmcSound"));
    // A plain QWidget subclass ignores the style sheet's background and border unless this is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(platform::ui::sheet(
        QStringLiteral("Sound_Preview { background: #dfe6f5; border: 1px solid #1b2b5c; border-radius: 6px; }"
                       "QToolButton { background: #f5f5f5; border: 1px solid #44507a; border-radius: 4px; }"
                       "QToolButton:hover { background: #c0ffc0; }"
                       "QToolButton:disabled { background: #c9cedb; }"
                       "QLabel { color: #1b2b5c; }")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(platform::ui::dp(6), platform::ui::dp(4), platform::ui::dp(6),
                               platform::ui::dp(4));
    layout->setSpacing(platform::ui::dp(6));
    cmdPlay = new QToolButton(this);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPlay->setIcon(drawIcon(true));
    cmdPlay->setIconSize(QSize(platform::ui::dp(20), platform::ui::dp(20)));
    cmdPlay->setToolTip(QStringLiteral("Play"));
    cmdStop = new QToolButton(this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setIcon(drawIcon(false));
    cmdStop->setIconSize(QSize(platform::ui::dp(20), platform::ui::dp(20)));
    cmdStop->setToolTip(QStringLiteral("Stop"));
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblPreviewFile"));
    layout->addWidget(cmdPlay);
    layout->addWidget(cmdStop);
    layout->addWidget(lblFile, 1);
    connect(cmdPlay, &QToolButton::clicked, this, &Sound_Preview::Play);
    connect(cmdStop, &QToolButton::clicked, this, &Sound_Preview::Stop);
    refresh();
}

Sound_Preview::~Sound_Preview() {
    // The channel is shared with the rest of the program, so it is silenced only when this preview
    // has a play running.
    if (playing_) platform::sound().stop(platform::SoundChannel::Main);
}

void Sound_Preview::Open() {
    if (FileName.isEmpty() || !File_IO::File_Exists(FileName)) {
        open_ = false;
        openFile_.clear();
    } else {
        open_ = true;
        openFile_ = FileName;
    }
    refresh();
}

void Sound_Preview::Close() {
    Stop();
    open_ = false;
    openFile_.clear();
    refresh();
}

void Sound_Preview::Prev() {
    Stop();
}

void Sound_Preview::Play() {
    if (!open_) return;
    const int id = ++playId_;
    QPointer<Sound_Preview> self(this);
    playing_ = platform::sound().play(platform::resolvePath(openFile_), [self, id] {
        // The callback may come after the widget is gone or after its play was stopped. Play
        // number 1 followed by Stop leaves playId_ at 2, so a late callback of play 1 returns here
        // and emits no done.
        if (!self || self->playId_ != id) return;
        // State and buttons are settled before done goes out, so a slot that starts the next play
        // finds the preview idle.
        self->playing_ = false;
        self->refresh();
        emit self->done();
    });
    refresh();
}

void Sound_Preview::Stop() {
    if (playing_) {
        // Raised before the channel is stopped, so that a completion callback fired by the stop
        // itself already counts as out of date.
        ++playId_;
        playing_ = false;
        platform::sound().stop(platform::SoundChannel::Main);
    }
    refresh();
}

void Sound_Preview::refresh() {
    cmdPlay->setEnabled(open_ && !playing_);
    cmdStop->setEnabled(playing_);
    lblFile->setText(open_ ? File_IO::File_Name_Of(openFile_) : QStringLiteral("(no sound)"));
}
