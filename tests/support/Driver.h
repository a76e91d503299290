#pragma once

#include "app/Programma.h"
#include "platform/Display.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "results/Uitslagen.h"
#include "screens/Gedeeld.h"
#include "support/Borden.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>

#include <memory>
#include <ostream>

namespace tessar::test {

// Display sizes the tests use.
inline constexpr DisplayMetrics k1024TaakBalk { 1024, 768, 738 };
inline constexpr DisplayMetrics k800 { 800, 600, 600 };
inline constexpr DisplayMetrics k640 { 640, 480, 480 };

struct Bericht {
    MessageKind soort;
    QString tekst;
    // The informative line below the message (empty when the box has none).
    QString uitleg;
};

// Builds the whole program headless and works it as a pupil would: open a screen the way the
// menu does, click controls by name, type into fields and press Enter, and read captions, the
// status bar, the boards' text logs and pixels. Message boxes are captured, never shown.
class Driver {
public:
    explicit Driver(const DisplayMetrics& display = k1024TaakBalk, uint32_t seed = 12345);
    // A program that keeps its results in the database file `uitslagPad` (a test's temporary
    // folder). Its questions are answered without a dialog: no name, no confirmation, no file.
    Driver(const QString& uitslagPad, const DisplayMetrics& display = k1024TaakBalk, uint32_t seed = 12345);
    ~Driver();

    TProgramma& prog() { return *prog_; }
    // The program's results (null when it keeps none).
    TUitslagen* uitslagen() { return uitslagen_.get(); }
    TGedeeld& G() { return prog_->G; }

    // The screen on top: the open modal screen, else the menu.
    Screen* active() const;
    // A control of the active screen by its object name (null when there is none).
    QWidget* find(const QString& name) const;
    template <class T> T* find(const QString& name) const { return qobject_cast<T*>(find(name)); }
    // The same, failing the test when the control is missing.
    QWidget* get(const QString& name) const;

    // Clicks a control of the active screen; a control that takes the focus gets it first, so
    // the exit check of the field being left runs (and may refuse the click).
    void click(const QString& name);
    void click(QWidget* widget);
    // Puts the focus in a field (as a click does), replaces its text by typing `text` key by key.
    void type(const QString& name, const QString& text);
    void enter(const QString& name);
    // Sends each character of `text` as a key press to `target`.
    static void typeKeys(QWidget* target, const QString& text);
    void typeEnter(const QString& name, const QString& text);
    // Presses Tab in the focused control.
    void tab();
    // Types `text` key by key into the control that has the focus, exactly as the program left
    // it (no selection is made first), and presses Enter there when `enter` is set.
    void typeFocused(const QString& text, bool enter = false);
    // Sends one key press and release to the focused control, or to the active screen when no
    // control has the focus; shortcuts (Alt + letter) are tried first, as a keyboard does.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QString caption() const;
    QString status() const;
    // Captured messages, oldest first; `takeMessages` empties the list.
    const std::vector<Bericht>& messages() const { return messages_; }
    std::vector<Bericht> takeMessages();

    Bitmap& tekstBord() { return G().TekstBord; }
    Bitmap& grafiekBord() { return G().GrafiekBord; }
    // The texts a board shows, in drawing order.
    static QStringList texts(const Bitmap& bord) { return test::texts(bord); }
    // The first logged text equal to `text` (null when absent).
    static const TextEntry* findText(const Bitmap& bord, const QString& text)
    {
        return test::findText(bord, text);
    }

    // Writes the active screen as a PNG (for looking at what a pupil sees).
    void screenshot(const QString& path) const;

    static void processEvents() { test::processEvents(); }

private:
    std::unique_ptr<ScopedMessageHandler> handler_;
    std::vector<Bericht> messages_;
    std::unique_ptr<TUitslagen> uitslagen_;
    std::unique_ptr<TProgramma> prog_;
};

} // namespace tessar::test
