/*
 * Draws the button icons and plays the opened song on the main sound channel. Opening, playing and
 * stopping change the file, the playing flag and the play number, and Refresh then sets the
 * buttons to match. The end of a song arrives later through a callback, which counts only if its
 * play number is still the current one.
 */
#include "players/ui/song_preview.h"

#include "platform/sound.h"
#include "platform/ui/twips.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>

namespace {

enum class Glyph { Play, Stop, Prev };

QIcon glyphIcon(Glyph g, const QColor& colour) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (g) {
    case Glyph::Play: {
        QPainterPath path;
        path.moveTo(10, 7);
        path.lineTo(25, 16);
        path.lineTo(10, 25);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Glyph::Stop:
        p.drawRoundedRect(QRectF(9, 9, 14, 14), 2, 2);
        break;
    case Glyph::Prev: {
        p.drawRect(QRectF(7, 8, 3.5, 16));
        QPainterPath path;
        path.moveTo(25, 7);
        path.lineTo(11, 16);
        path.lineTo(25, 25);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
    return QIcon(pm);
}

} // namespace

Song_Preview::Song_Preview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MMControl1"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(platform::ui::dp(2));
    auto make = [this, row](Glyph g, const QString& tip) {
        auto* b = new QToolButton(this);
        QIcon icon = glyphIcon(g, QColor(0x20, 0x2a, 0x44));
        // Gives the disabled state its own grey drawing, so Qt does not derive one from the dark
        // icon.
        icon.addPixmap(glyphIcon(g, QColor(0xa0, 0xa4, 0xac)).pixmap(32, 32), QIcon::Disabled);
        b->setIcon(icon);
        b->setIconSize(QSize(platform::ui::dp(18), platform::ui::dp(18)));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setStyleSheet(platform::ui::sheet(QStringLiteral(
            "QToolButton { background: #f5f5f5; border: 1px solid #30384c; border-radius: 3px; }"
            "QToolButton:hover { background: #c0ffc0; }"
            "QToolButton:disabled { background: #dcdcdc; border-color: #8088a0; }")));
        row->addWidget(b);
        return b;
    };
    btnPrev = make(Glyph::Prev, QStringLiteral("Back to the start"));
    btnPlay = make(Glyph::Play, QStringLiteral("Play"));
    btnStop = make(Glyph::Stop, QStringLiteral("Stop"));
    // The focus callback is optional and runs before the command, so the screen has dealt with the
    // focus by the time playing starts.
    connect(btnPlay, &QToolButton::clicked, this, [this] {
        if (onGotFocus) onGotFocus();
        Play();
    });
    connect(btnStop, &QToolButton::clicked, this, [this] {
        if (onGotFocus) onGotFocus();
        Stop();
    });
    connect(btnPrev, &QToolButton::clicked, this, [this] {
        if (onGotFocus) onGotFocus();
        Prev();
    });
    Refresh();
}

// The channel is shared, so it is stopped only if this widget's own song is playing.
Song_Preview::~Song_Preview() {
    if (playing_) platform::sound().stop(platform::SoundChannel::Main);
}

void Song_Preview::Open(const QString& file) {
    Close();
    file_ = file;
    Refresh();
}

// Also the first step of Open, so a new file never takes over while the old one is still playing.
void Song_Preview::Close() {
    Stop();
    file_.clear();
    Refresh();
}

// Playing does not resume by itself; the user has to press Play again.
void Song_Preview::Prev() {
    // Back to the start: the next play begins at the song's beginning.
    Stop();
}

void Song_Preview::Play() {
    if (file_.isEmpty()) return;
    // Numbers this play so that reports from earlier ones can be told apart. Play takes 1, Stop
    // moves on to 2, and a late report carrying 1 is then ignored.
    const int id = ++playId_;
    // The callback may run after the widget is gone; the guarded pointer is null by then.
    QPointer<Song_Preview> self(this);
    playing_ = platform::sound().play(
        file_,
        [self, id] {
            if (!self || self->playId_ != id || !self->playing_) return;
            // The state is settled before onDone runs, so onDone can itself call Play or Open.
            self->playing_ = false;
            self->Refresh();
            if (self->onDone) self->onDone();
        },
        platform::SoundChannel::Main);
    Refresh();
}

void Song_Preview::Stop() {
    if (playing_) {
        // Number and flag change before the channel is stopped, so an end report caused by the
        // stop is not taken for a finished song and onDone does not run.
        ++playId_;
        playing_ = false;
        platform::sound().stop(platform::SoundChannel::Main);
    }
    Refresh();
}

void Song_Preview::Refresh() {
    btnPlay->setEnabled(IsOpen() && !playing_);
    btnStop->setEnabled(playing_);
    btnPrev->setEnabled(IsOpen());
}
