#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QWidget;

namespace tessar {

class Panel;

// Hints have the form "short|long": the short part is the tooltip, the long part is shown in
// the active screen's status bar. A text without "|" is both.
void setHint(QWidget* widget, const QString& hint);
QString hintOf(const QWidget* widget);
QString shortHint(const QString& hint);
QString longHint(const QString& hint);
// The long hint that applies to a widget: its own, or else that of the nearest parent with one.
QString effectiveLongHint(const QWidget* widget);

// The application's current hint: the long hint of the control under the mouse (or of the
// active screen when the mouse is elsewhere), written into the active screen's status bar.
class HintRouter : public QObject {
public:
    explicit HintRouter(QObject* parent = nullptr);
    ~HintRouter() override;

    void setTarget(QWidget* screen, Panel* statusBar);
    QWidget* targetScreen() const { return screen_; }
    QString currentHint() const { return current_; }
    // Recomputes the current hint, e.g. after a screen changed its own hint.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> screen_;
    QPointer<Panel> statusBar_;
    QPointer<QWidget> hovered_;
    QString current_;
};

} // namespace tessar
