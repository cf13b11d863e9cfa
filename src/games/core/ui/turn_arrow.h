#pragma once
// The bouncing turn arrow over the thrower's name ('01, Cricket, Pint Battle).
class QLabel;
class QObject;
class QTimer;

namespace turn_arrow {

// One step of the bounce: the arrow goes 15 twips down from where it stands; when offset (the
// twips gone since the last rest) reaches 200 it jumps back to its rest top (twips).
void Step(QLabel& arrow, int& offset, int rest);
// A timer (not started) on owner that steps the arrow every 120 ms. offset must live as long as
// owner.
QTimer* Bounce_Timer(QObject* owner, QLabel* arrow, int& offset, int rest);

} // namespace turn_arrow
