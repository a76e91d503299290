#pragma once

#include "canvas/Bitmap.h"

#include <QString>

class QLabel;
class QWidget;

namespace tessar {

// What screen readers learn of the toolkit's controls. Panels are groupings (the status bar a
// status bar), boards are pictures described by their texts, and a control that is covered by
// an opaque sibling painted above it is not shown to them. Installed once per process.
void installAccessibility();

// A panel with this property set to true is chosen as a button is (a click, Enter or Space),
// and readers get it as one button with its accessible name.
inline constexpr const char* kChosenAsButton = "tessarChosenAsButton";

// True when an opaque visible sibling painted above `widget`, or above one of its parents,
// covers (nearly) all of it: the pupil cannot see it, so readers must not offer it.
bool isCovered(const QWidget* widget);

// Gives `control` the description `text` and tells screen readers that it changed, so the
// text is spoken with the control when it gets the focus. A control that has the focus, or
// keeps it (it may lose it for a moment and get it back), is not presented anew by readers:
// a notice, shown to readers only, then says the text.
enum class Presentation { WithFocus, KeepsFocus };
void announce(QWidget* control, const QString& text, Presentation presentation = Presentation::WithFocus);

// The words of a board: its figure notes in drawing order, then its text lines from top to
// bottom, each line's pieces joined left to right, with the inline notes (fractions) in place
// of the pieces they stand for. Only what was drawn from `since` (a Bitmap::mark) on counts.
QString spokenText(const Bitmap& board, quint64 since = 0);

// A field's accessible name from the caption of its label: "x-coörd.:" gives "x-coörd.".
QString fieldName(const QString& caption);

// Links a label to the field it names (labelled-by for readers, its mnemonic for the keyboard)
// and names the field after the label's caption.
void linkLabel(QLabel* label, QWidget* field);

// Links every field of `screen` that has no label yet to the caption just left of it on its
// row, if there is one.
void linkFieldLabels(QWidget* screen);

} // namespace tessar
