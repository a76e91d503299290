#include "platform/Screen.h"

#include "math/kernel/Wiskhulp.h"
#include "platform/Access.h"
#include "platform/Controls.h"
#include "platform/Hints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tessar {

namespace {

bool within(const QWidget* container, const QWidget* w)
{
    return w && (w == container || container->isAncestorOf(w));
}

// Scales edges rather than sizes, so neighbouring controls keep touching.
int scaled(int v, double f) { return int(Round(v * (long double)f)); }

// The screens shown, in the order in which they were opened: the last one is on top.
std::vector<QPointer<Screen>>& shownScreens()
{
    static std::vector<QPointer<Screen>> screens;
    return screens;
}

void forget(Screen* screen)
{
    auto& screens = shownScreens();
    std::erase_if(screens, [screen](const QPointer<Screen>& s) { return s.isNull() || s == screen; });
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// Lets keys and clicks through to the screen on top only. Input queued faster than the program
// handles it (a pupil pressing Alt+E and clicking at once) may arrive for a screen that has
// closed or is covered by now: it is dropped. Windows that are not screens (message boxes,
// dialogs, menus) are left to the toolkit's own modality.
class InputGate : public QObject {
public:
    static void install()
    {
        static InputGate* gate = nullptr;
        if (!gate) {
            gate = new InputGate;
            gate->setParent(qApp);
            qApp->installEventFilter(gate);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !isInput(event->type()))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* screen = qobject_cast<Screen*>(widget->window());
        if (!screen)
            return false;
        // A closed or hidden screen takes no input, nor one covered by the screen on top.
        Screen* top = Screen::top();
        if (!screen->isVisible() || (top && top->isVisible() && screen != top))
            return true;
        // A dialog or message box open above the screens takes the input first.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !qobject_cast<Screen*>(modal))
            return true;
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                screen->pressShortcut(button);
                return true;
            }
        }
        // A queued press (not from the window system, whose presses the screen checks on its
        // window) gets the check a real one gets.
        if (event->type() == QEvent::MouseButtonPress && !event->spontaneous() && !screen->checkPress(widget))
            return true;
        return false;
    }
};

} // namespace

Screen* Screen::top()
{
    auto& screens = shownScreens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (!it->isNull())
            return *it;
    return nullptr;
}

Screen::Screen(HintRouter& hints, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , hints_(hints)
{
    setOuterSize(kDesignWidth, kDesignHeight);
    connect(qApp, &QApplication::focusChanged, this, &Screen::onFocusChanged);
    InputGate::install();
}

Screen::~Screen()
{
    // Destroying the children moves the focus; this screen must not hear of it any more.
    disconnect(qApp, nullptr, this, nullptr);
    forget(this);
    exitHandlers_.clear();
    enterHandlers_.clear();
}

void Screen::setDesktop(QPoint origin, QSize frame)
{
    const int w = outerWidth();
    const int h = outerHeight();
    origin_ = origin;
    frame_ = QSize(std::max(0, frame.width()), std::max(0, frame.height()));
    setOuterSize(w, h);
}

void Screen::setOuterSize(int w, int h)
{
    resize(std::max(1, w - frame_.width()), std::max(1, h - frame_.height()));
}

void Screen::showModal(Screen* opener, std::function<void(int)> onClosed)
{
    opener_ = opener;
    onClosed_ = std::move(onClosed);
    forget(this);
    shownScreens().push_back(this);
    shownModal_ = true;
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront();
    activated();
}

void Screen::showMain()
{
    opener_ = nullptr;
    shownModal_ = false;
    forget(this);
    shownScreens().push_back(this);
    show();
    bringToFront();
    activated();
}

void Screen::bringToFront()
{
    // The offscreen platform (tests) has no window stacking.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Screen::activated()
{
    if (opener_ && opener_->isVisible() && HidesOpener())
        opener_->hide();
    // The frame's corner goes to the corner of the desktop's space (a Wayland compositor places
    // windows itself and ignores this).
    move(origin_);
    hints_.setTarget(this, statusBar_);
    FormActivate();
}

void Screen::closeWith(int modalResult)
{
    if (!isVisible() && !shownModal_)
        return;
    // A screen under another one it opened stays until that one has closed.
    if (Screen* above = top(); above && above != this
        && std::find(shownScreens().begin(), shownScreens().end(), this) != shownScreens().end())
        return;
    forget(this);
    modalResult_ = modalResult;
    FormClose();
    hide();
    const bool wasModal = shownModal_;
    shownModal_ = false;
    auto callback = std::move(onClosed_);
    onClosed_ = {};
    if (wasModal && opener_) {
        opener_->show();
        opener_->bringToFront();
        opener_->activated();
    }
    if (callback)
        callback(modalResult);
}

void Screen::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar ends the screen as a cancel does.
    event->ignore();
    if (isVisible())
        closeWith(2);
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onEscape) {
            const auto handler = onEscape;
            handler();
        }
        return;
    }
    // Enter presses the focused button, as Space does, so the keyboard alone suffices.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focused = QApplication::focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focused);
        if (button && isAncestorOf(button) && button->isEnabled()
            && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Screen::nameControls()
{
    // Every control a pupil can reach gets an accessible name: a field its label's caption, other
    // controls their caption, else their hint, else the hint they inherit from their parents.
    linkFieldLabels(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->accessibleName().isEmpty())
            continue;
        QString naam;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            naam = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            naam = g->title();
        naam.remove(QLatin1Char('&'));
        if (naam.trimmed().isEmpty())
            naam = shortHint(hintOf(w));
        if (naam.trimmed().isEmpty())
            naam = effectiveLongHint(w);
        if (!naam.trimmed().isEmpty())
            w->setAccessibleName(naam.trimmed());
    }
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    nameControls();
    if (!windowFilterInstalled_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        windowFilterInstalled_ = true;
    }
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a control that takes the focus runs the exit check of the focused control
    // first, with the pressed control as the one receiving the focus; a refusal swallows it.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (QWidget* pressed = childAt(me->position().toPoint()); pressed && !checkPress(pressed))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Screen::checkPress(QWidget* pressed)
{
    QWidget* target = pressed;
    while (target && target != this && !(target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();
    if (target && target != this && isAncestorOf(target) && target->isEnabled())
        return focusForClick(target);
    return true;
}

void Screen::pressShortcut(QAbstractButton* button)
{
    if (!button->isEnabled() || !button->isVisible())
        return;
    if ((button->focusPolicy() & Qt::ClickFocus) && !focusForClick(button))
        return;
    // The check may have changed the screen: the button is pressed only if it still can be.
    if (top() == this && button->isEnabled() && button->isVisible())
        button->click();
}

bool Screen::focusForClick(QWidget* target)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == target)
        return true;
    if (!focused || !isAncestorOf(focused)) {
        // Nothing of this screen has the focus (Enter took it away): the click gives it.
        if (target && isAncestorOf(target) && target->focusPolicy() != Qt::NoFocus)
            target->setFocus(Qt::MouseFocusReason);
        return true;
    }
    bool ok = true;
    for (auto& [control, handler] : exitHandlers_) {
        if (within(control, focused) && !within(control, target)) {
            ok = runExit(control, target) && ok;
            exitDoneFor_ = control;
        }
    }
    if (!ok) {
        // The focus stays where it was, so its next exit is checked again.
        exitDoneFor_ = nullptr;
        return false;
    }
    target->setFocus(Qt::MouseFocusReason);
    exitDoneFor_ = nullptr;
    return true;
}

void Screen::leaveFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    bool ok = true;
    for (auto& [control, handler] : exitHandlers_) {
        if (within(control, focused)) {
            exitDoneFor_ = control;
            ok = runExit(control, nullptr) && ok;
        }
    }
    if (ok && QApplication::focusWidget() == focused)
        focused->clearFocus();
    exitDoneFor_ = nullptr;
}

bool Screen::runExit(QWidget* control, QWidget* next)
{
    auto it = exitHandlers_.find(control);
    if (it == exitHandlers_.end() || exitRunning_ == control)
        return true;
    // The handler may hide the control, which moves the focus again: that must not run the
    // handler a second time.
    QWidget* outer = exitRunning_;
    exitRunning_ = control;
    const ExitHandler handler = it->second;
    const bool ok = handler(next);
    exitRunning_ = outer;
    return ok;
}

void Screen::onFocusChanged(QWidget* old, QWidget* now)
{
    // Focus lost to another window (a message box, deactivation) is no exit.
    if (!now)
        return;
    for (auto& [control, handler] : exitHandlers_) {
        if (within(control, old) && !within(control, now)) {
            // Focus moves made by a running exit check (putting the focus back after a refusal,
            // or on to the next control) are that check's own: running another check then would
            // let two refusing fields hand the focus back and forth for ever.
            if (exitDoneFor_ == control)
                exitDoneFor_ = nullptr;
            else if (!exitRunning_)
                runExit(control, now);
        }
    }
    for (auto& [control, handler] : enterHandlers_) {
        if (within(control, now) && !within(control, old)) {
            const auto h = handler;
            h();
        }
    }
}

void Screen::setExitHandler(QWidget* control, ExitHandler handler)
{
    exitHandlers_[control] = std::move(handler);
}

void Screen::setEnterHandler(QWidget* control, std::function<void()> handler)
{
    enterHandlers_[control] = std::move(handler);
}

void Screen::setFormHint(const QString& hint)
{
    setHint(this, hint);
    if (hints_.targetScreen() == this)
        hints_.refresh();
}

QString Screen::formHint() const { return hintOf(this); }

double Screen::fitFactor(int W, int H)
{
    return double(H) / kDesignHeight >= double(W) / kDesignWidth ? double(W) / kDesignWidth
                                                                 : double(H) / kDesignHeight;
}

QRect Screen::scaledRect(const QRect& r, double factor)
{
    const int left = scaled(r.left(), factor);
    const int top = scaled(r.top(), factor);
    return QRect(
        left, top, scaled(r.left() + r.width(), factor) - left, scaled(r.top() + r.height(), factor) - top);
}

int Screen::scaledFontSize(int designPixels, double factor)
{
    return std::max(1, scaled(designPixels, factor));
}

void Screen::scaleControls(double factor)
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children) {
        const QVariant design = w->property("tessarDesignRect");
        if (design.isValid())
            w->setGeometry(scaledRect(design.toRect(), factor));
        const QVariant px = w->property("tessarDesignFontPx");
        if (px.isValid()) {
            QFont f = w->font();
            f.setPixelSize(scaledFontSize(px.toInt(), factor));
            w->setFont(f);
        }
    }
    const QVariant px = property("tessarDesignFontPx");
    if (px.isValid()) {
        QFont f = font();
        f.setPixelSize(scaledFontSize(px.toInt(), factor));
        setFont(f);
    }
}

void Screen::SchaalScherm(int W, int H)
{
    setOuterSize(kDesignWidth, kDesignHeight);
    scaleControls(fitFactor(W, H));
    setOuterSize(W, H);
    realign();
}

void Screen::realign()
{
    const auto panels = findChildren<Panel*>(QString(), Qt::FindDirectChildrenOnly);
    for (Panel* p : panels)
        if (p->alignBottom)
            p->setGeometry(0, clientHeight() - p->height(), clientWidth(), p->height());
}

} // namespace tessar
