/*
 * Runs the real program inside a test and turns calls by control name into focus changes, clicks
 * and key events on the screen that is on top. Each action looks up its target anew, since an
 * earlier one may have opened or closed a screen, and ends by processing pending events so that
 * the next check sees the result. Message boxes arrive in a list through a handler that must be in
 * place before the program starts and stay until it is gone. A missing or unusable control is
 * reported as a test failure and the action is skipped, while the test itself runs on.
 */
#include "support/Driver.h"

#include "app/Tessarmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace tessar::test {

Driver::Driver(const DisplayMetrics& display, uint32_t seed)
{
    handler_ = std::make_unique<ScopedMessageHandler>([this](const Message& m) {
        messages_.push_back({ m.kind, m.text, m.informative });
    });
    prog_ = std::make_unique<TProgramma>(display);
    // Seeded before Start, so that whatever is drawn from then on is the same in every run.
    prog_->G.toeval.ZetVasteSeed(seed);
    prog_->Start();
    processEvents();
}

Driver::Driver(const QString& uitslagPad, const DisplayMetrics& display, uint32_t seed)
{
    handler_ = std::make_unique<ScopedMessageHandler>([this](const Message& m) {
        messages_.push_back({ m.kind, m.text, m.informative });
    });
    TUitslagVragen vragen;
    // The name is asked and left empty (a cancelled question would keep a test from starting).
    vragen.VraagNaam
        = [](QWidget*, const TLeerling&, double) { return std::optional<TLeerling>(TLeerling {}); };
    vragen.VraagLeerling = vragen.VraagNaam;
    vragen.Bevestig = [](QWidget*, const QString&) { return false; };
    vragen.KiesBestand = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    vragen.KiesPrinter = [](QWidget*, QPrinter&) { return false; };
    // No code is set unless a test sets one: the offer is put off, a code asked is not given.
    vragen.Docentcode = [](QWidget*, TDocentcode&, TCodeVraag, double) { return TCodeAntwoord::Later; };
    // Made before the program, which receives a bare pointer to it, and so released after it in
    // the destructor.
    uitslagen_ = std::make_unique<TUitslagen>(uitslagPad, std::move(vragen));
    prog_ = std::make_unique<TProgramma>(display, uitslagen_.get());
    prog_->G.toeval.ZetVasteSeed(seed);
    prog_->Start();
    processEvents();
}

// The program goes first, because it uses the results, and the handler last, so messages during
// closing are still caught. Left to the member order, messages_ would be destroyed before the
// handler that writes to it.
Driver::~Driver()
{
    prog_.reset();
    uitslagen_.reset();
    handler_.reset();
}

Screen* Driver::active() const
{
    // A modal window that is not a Screen, or one that is hidden, is passed over, and the menu is
    // then the answer.
    if (auto* modal = qobject_cast<Screen*>(QApplication::activeModalWidget()); modal && modal->isVisible())
        return modal;
    // Without a modal screen the menu is on top.
    return &prog_->TessarMain();
}

QWidget* Driver::find(const QString& name) const
{
    Screen* screen = active();
    // findChild looks only below the screen, so the screen's own name is compared first.
    if (screen->objectName() == name)
        return screen;
    return screen->findChild<QWidget*>(name);
}

QWidget* Driver::get(const QString& name) const
{
    QWidget* w = find(name);
    // The failure does not stop the test and null is still returned, so callers have to check the
    // result.
    if (!w)
        ADD_FAILURE() << "no control named " << name.toStdString() << " on "
                      << active()->objectName().toStdString();
    return w;
}

void Driver::click(const QString& name)
{
    if (QWidget* w = get(name))
        click(w);
}

void Driver::click(QWidget* w)
{
    // Checked here because click() on a hidden button would still work, which a pupil could never
    // do.
    if (!w->isVisible() || !w->isEnabled()) {
        ADD_FAILURE() << "control " << w->objectName().toStdString() << " is hidden or disabled";
        return;
    }
    Screen* screen = active();
    // click() on a button does not move the focus, so that is done first. When the field being
    // left refuses, the click is dropped without a test failure, as the refusal can be what the
    // test is about.
    if ((w->focusPolicy() & Qt::ClickFocus) && !screen->focusForClick(w))
        return;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    processEvents();
}

void Driver::type(const QString& name, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(get(name));
    if (!edit)
        return;
    if (!edit->isVisible() || !edit->isEnabled()) {
        ADD_FAILURE() << "field " << name.toStdString() << " is hidden or disabled";
        return;
    }
    if (QApplication::focusWidget() != edit && !active()->focusForClick(edit))
        return;
    // With everything selected the first key replaces the old text. An empty text has no first
    // key, so Delete clears the field instead.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeKeys(edit, text);
    processEvents();
}

void Driver::typeKeys(QWidget* target, const QString& text)
{
    // Any character, also non-ASCII and control characters, arrives as a key press with that text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
}

void Driver::enter(const QString& name)
{
    auto* edit = qobject_cast<QLineEdit*>(get(name));
    if (!edit)
        return;
    if (QApplication::focusWidget() != edit)
        active()->focusForClick(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    processEvents();
}

void Driver::typeEnter(const QString& name, const QString& text)
{
    type(name, text);
    enter(name);
}

void Driver::tab()
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, Qt::Key_Tab);
    processEvents();
}

void Driver::typeFocused(const QString& text, bool enter)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    typeKeys(target, text);
    processEvents();
    // Goes through key(), which looks up the focus again: the typed text may have moved it.
    if (enter)
        key(Qt::Key_Return);
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = active();
    QTest::keyClick(target, key, modifiers);
    processEvents();
}

QString Driver::caption() const { return active()->windowTitle(); }

QString Driver::status() const
{
    Panel* bar = active()->statusBar();
    return bar ? bar->caption() : QString();
}

// Hands over the list and leaves an empty one, so later checks see only new messages.
std::vector<Bericht> Driver::takeMessages() { return std::exchange(messages_, {}); }

void Driver::screenshot(const QString& path) const { active()->grab().save(path); }

} // namespace tessar::test
