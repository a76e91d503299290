#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

#include <functional>
#include <map>

namespace tessar {

class HintRouter;
class Panel;

// A top-level screen of the program, designed at 640 x 480 (client 632 x 448) and fitted to
// the display. Screens are shown modally from the screen that opens them: while shown, the
// opener is hidden; when closed, the opener is shown and activated again.
class Screen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 480;
    // Border and title bar of the design: the client area is 632 x 448.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 32;

    explicit Screen(HintRouter& hints, QWidget* parent = nullptr);
    ~Screen() override;

    // The mode or context with which the screen is shown.
    int Tag = 0;
    // What Escape does on this screen (nothing when empty: only Einde or the title bar close
    // a screen).
    std::function<void()> onEscape;

    // Shows the screen modally on top of `opener`; `onClosed` runs with the modal result
    // after the screen has closed and the opener is back.
    void showModal(Screen* opener, std::function<void(int)> onClosed = {});
    // Shows a screen that has no opener (the main menu).
    void showMain();
    // Closes the screen with a modal result.
    void closeWith(int modalResult);
    Screen* opener() const { return opener_; }
    // The screen on top: the one last shown that has not closed (null when none is shown). Keys
    // and clicks reach only this screen; a screen below it does not close.
    static Screen* top();
    int modalResult() const { return modalResult_; }

    // Where the desktop's space for windows begins and the frame it puts around a window (the
    // design frame until told otherwise).
    void setDesktop(QPoint origin, QSize frame);
    // Outer size (what the display must hold, frame included) and client size (what the
    // controls get).
    void setOuterSize(int w, int h);
    int outerWidth() const { return width() + frame_.width(); }
    int outerHeight() const { return height() + frame_.height(); }
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }

    // The fitting rule's factor: the smaller of W : 640 and H : 480 (the width ratio when equal).
    static double fitFactor(int W, int H);
    // A design rectangle at `factor`: edges rather than sizes are scaled, so neighbouring
    // controls keep touching.
    static QRect scaledRect(const QRect& design, double factor);
    // A design font size at `factor` (at least one pixel).
    static int scaledFontSize(int designPixels, double factor);

    // The factor this screen will be fitted with, when known before its controls are made: they
    // are then placed and given their fonts at the fitted size at once (the fitting still
    // scales every control from its design).
    void setDesignScale(double factor) { designScale_ = factor; }
    double designScale() const { return designScale_; }

    // Scales every control from its design geometry and font by `factor`.
    void scaleControls(double factor);
    // The fitting rule: controls grow by the smaller of W : 640 and H : 480, the screen
    // covers W x H.
    void SchaalScherm(int W, int H);
    // Puts panels aligned to the bottom back in place after a size change.
    void realign();

    // The screen's own hint, shown in the status bar where no control has a hint of its own.
    void setFormHint(const QString& hint);
    QString formHint() const;
    Panel* statusBar() const { return statusBar_; }
    void setStatusBar(Panel* panel) { statusBar_ = panel; }
    HintRouter& hints() const { return hints_; }

    // Focus-enter and focus-exit handlers of a control (or of a container: they run when the
    // focus comes into or leaves it). An exit handler learns which control receives the focus
    // (null when the focus is taken from every control) and returns false when it refused to
    // let the focus go; it then has put the focus back itself.
    using ExitHandler = std::function<bool(QWidget* next)>;
    void setExitHandler(QWidget* control, ExitHandler handler);
    void setEnterHandler(QWidget* control, std::function<void()> handler);
    // Takes the focus away from every control, running the exit handler of the focused one.
    void leaveFocus();
    // Moves the focus to `target` as a click would: runs the exit handler first and returns
    // false when it refused (the click must then not happen).
    bool focusForClick(QWidget* target);
    // What a press on `pressed` does first: the exit check of the focused control, with the
    // control the press gives the focus to. False when the check refused (the press must then
    // not happen).
    bool checkPress(QWidget* pressed);
    // A shortcut (Alt + letter) of `button`: after the same check a click gets, the button is
    // pressed at once.
    void pressShortcut(QAbstractButton* button);

protected:
    // Runs each time the screen becomes active: when shown, and when a screen it opened closes.
    virtual void FormActivate() { }
    // Runs when the screen closes.
    virtual void FormClose() { }
    // Whether becoming active hides the screen that opened it (every screen but the help, which
    // hides the screen its context names).
    virtual bool HidesOpener() const { return true; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated();
    void bringToFront();
    void nameControls();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool runExit(QWidget* control, QWidget* next);

    HintRouter& hints_;
    QPoint origin_;
    QSize frame_ { kFrameWidth, kFrameHeight };
    Panel* statusBar_ = nullptr;
    double designScale_ = 1.0;
    QPointer<Screen> opener_;
    std::function<void(int)> onClosed_;
    int modalResult_ = 0;
    bool shownModal_ = false;
    bool windowFilterInstalled_ = false;
    QWidget* exitRunning_ = nullptr;
    QPointer<QWidget> exitDoneFor_;
    std::map<QWidget*, ExitHandler> exitHandlers_;
    std::map<QWidget*, std::function<void()>> enterHandlers_;
};

} // namespace tessar
