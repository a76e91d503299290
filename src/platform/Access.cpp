#include "platform/Access.h"

#include "math/formula/Formule.h"
#include "platform/AccessNotice.h"
#include "platform/Controls.h"
#include "platform/Document.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace tessar {

namespace {

bool hiddenFromReaders(const QWidget* w) { return !w->isVisible() || isCovered(w); }

// A container whose children are offered only while the pupil can see it.
class ContainerAccess : public QAccessibleWidget {
public:
    ContainerAccess(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isCovered(widget()))
            s.invisible = true;
        return s;
    }
    int childCount() const override
    {
        return hiddenFromReaders(widget()) ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return hiddenFromReaders(widget()) ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return hiddenFromReaders(widget()) ? -1 : QAccessibleWidget::indexOfChild(child);
    }
};

// A panel that is chosen as a button is (a click, Enter or Space): one button for readers,
// named as a whole, the labels it shows inside it.
class PanelButtonAccess : public QAccessibleWidget {
public:
    explicit PanelButtonAccess(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Button)
    {
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Pressed as the keyboard presses it, once the reader's call has returned.
        QCoreApplication::postEvent(
            widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QCoreApplication::postEvent(
            widget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }
};

// A document's paragraphs are its children.
class DocumentAccess : public QAccessibleWidget {
public:
    explicit DocumentAccess(Document* w)
        : QAccessibleWidget(w, QAccessible::Document)
    {
    }
    const Document* document() const { return static_cast<const Document*>(widget()); }
    int childCount() const override
    {
        return hiddenFromReaders(widget()) ? 0 : int(document()->paragraphs().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        return hiddenFromReaders(widget()) ? nullptr : document()->paragraphAccess(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (document()->paragraphAccess(i) == child)
                return i;
        return -1;
    }
};

class NoticeAccess : public QAccessibleWidget {
public:
    explicit NoticeAccess(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* toolkitFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("tessar::Panel") && w->property(kChosenAsButton).toBool())
        return new PanelButtonAccess(w);
    if (className == QLatin1String("tessar::Panel")) {
        const bool statusBar = static_cast<Panel*>(w)->alignBottom;
        return new ContainerAccess(w, statusBar ? QAccessible::StatusBar : QAccessible::Grouping);
    }
    // A screen is a window of its own, whatever kind of widget it is built on.
    if (className == QLatin1String("tessar::Screen"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // A board is a picture that readers know by its description (the words it shows).
    if (className == QLatin1String("tessar::PaintBox"))
        return new ContainerAccess(w, QAccessible::Graphic);
    if (className == QLatin1String("tessar::AccessNotice"))
        return new NoticeAccess(w);
    // A text the screen paints itself is read as a document of paragraphs.
    if (className == QLatin1String("tessar::Document"))
        return new DocumentAccess(static_cast<Document*>(w));
    // Plain frames are bevels: rules between columns, or boxes around rows. None is a window.
    if (className == QLatin1String("QFrame")) {
        const auto shape = static_cast<QFrame*>(w)->frameShape();
        const bool rule = shape == QFrame::HLine || shape == QFrame::VLine;
        return new ContainerAccess(w, rule ? QAccessible::Separator : QAccessible::Grouping);
    }
    return nullptr;
}

struct Piece {
    QString text;
    QRect rect;
    int top = 0;
    // The piece as a formula written on one line (a typeset fraction as "-2 1/2").
    QString formula;
};

// Joins the pieces of a line left to right; pieces written one after another touch, and a
// visible gap is a blank between words.
QString join(const std::vector<Piece>& line, QString Piece::*part)
{
    QString out;
    int right = 0;
    for (const Piece& p : line) {
        const QString& text = p.*part;
        constexpr int kGap = 3;
        if (!out.isEmpty() && p.rect.left() - right > kGap && !out.endsWith(QLatin1Char(' '))
            && !text.startsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
        out += text;
        right = std::max(right, p.rect.left() + p.rect.width());
    }
    return out.simplified();
}

// A line that is one formula is said in words; any other line as its pieces say it.
QString joinLine(std::vector<Piece>& line)
{
    std::stable_sort(line.begin(), line.end(),
        [](const Piece& a, const Piece& b) { return a.rect.left() < b.rect.left(); });
    const QString spoken = join(line, &Piece::text);
    const bool formula
        = std::all_of(line.begin(), line.end(), [](const Piece& p) { return !p.formula.isEmpty(); });
    if (formula) {
        const std::string written = join(line, &Piece::formula).toStdString();
        const std::string words = ZegFormule(written);
        if (words != written)
            return QString::fromStdString(words);
    }
    return spoken;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(toolkitFactory);
}

bool isCovered(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList& kids = parent->children();
        const qsizetype at = kids.indexOf(const_cast<QWidget*>(w));
        // Later children are painted above earlier ones.
        for (qsizetype j = at + 1; j < kids.size(); ++j) {
            const auto* above = qobject_cast<const QWidget*>(kids.at(j));
            if (!above || above->isWindow() || !above->isVisible())
                continue;
            if (!above->autoFillBackground() && !above->testAttribute(Qt::WA_OpaquePaintEvent))
                continue;
            // A strip along an edge may show, but nothing of what the control holds.
            const QRect cut = above->geometry().intersected(w->geometry());
            const long long area = (long long)w->width() * w->height();
            if (area > 0 && 10LL * cut.width() * cut.height() >= 9 * area)
                return true;
        }
    }
    return false;
}

void announce(QWidget* control, const QString& text, Presentation presentation)
{
    if (!control)
        return;
    if (control->accessibleDescription() != text) {
        // Setting a new description tells the readers by itself.
        control->setAccessibleDescription(text);
    } else if (QAccessible::isActive()) {
        QAccessibleEvent event(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A control that keeps the focus is not presented again: a notice says the text.
    const bool keepsFocus = presentation == Presentation::KeepsFocus || control->hasFocus();
    if (!keepsFocus || text.isEmpty() || !QAccessible::isActive())
        return;
    QWidget* window = control->window();
    auto* notice = window->findChild<AccessNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new AccessNotice(window);
    notice->hide();
    // What is asked next is the control's name.
    const QString name = control->accessibleName();
    notice->setAccessibleName(name.isEmpty() ? text : text + QLatin1Char('\n') + name);
    notice->show();
}

QString spokenText(const Bitmap& board, quint64 since)
{
    QStringList out;
    std::vector<Piece> pieces;
    for (const Note& n : board.notes()) {
        if (n.serial < since || n.spoken.isEmpty())
            continue;
        if (n.kind == Note::Kind::Figure) {
            if (!out.contains(n.spoken))
                out << n.spoken;
        } else
            pieces.push_back({ n.spoken, n.rect, n.lineTop, n.formula });
    }
    for (const TextEntry& t : board.texts()) {
        if (t.serial < since)
            continue;
        // A later note over this text says what it means (or silences it).
        const bool replaced = std::any_of(board.notes().begin(), board.notes().end(),
            [&](const Note& n) { return n.serial > t.serial && n.rect.contains(t.rect.center()); });
        if (!replaced)
            pieces.push_back({ t.text, t.rect, t.rect.top(), t.text });
    }
    std::stable_sort(
        pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.top < b.top; });
    // Pieces whose tops lie this close together stand on one line.
    constexpr int kSameLine = 3;
    std::vector<Piece> line;
    for (const Piece& p : pieces) {
        if (!line.empty() && p.top - line.front().top > kSameLine) {
            const QString s = joinLine(line);
            if (!s.isEmpty())
                out << s;
            line.clear();
        }
        line.push_back(p);
    }
    if (!line.empty()) {
        const QString s = joinLine(line);
        if (!s.isEmpty())
            out << s;
    }
    return out.join(QLatin1Char('\n'));
}

QString fieldName(const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void linkFieldLabels(QWidget* screen)
{
    const auto ontwerp = [](const QWidget* w) {
        const QVariant r = w->property("tessarDesignRect");
        return r.isValid() ? r.toRect() : w->geometry();
    };
    const auto labels = screen->findChildren<QLabel*>();
    for (QLineEdit* field : screen->findChildren<QLineEdit*>()) {
        const bool linked
            = std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->buddy() == field; });
        if (linked)
            continue;
        // The label of a field is the nearest caption to its left on its row.
        const QRect f = ontwerp(field);
        QLabel* best = nullptr;
        int bestGap = 0;
        for (QLabel* l : labels) {
            if (l->parentWidget() != field->parentWidget() || fieldName(l->text()).isEmpty())
                continue;
            const QRect r = ontwerp(l);
            const int gap = f.left() - (r.left() + r.width());
            if (gap < -2 || r.center().y() < f.top() || r.center().y() > f.bottom())
                continue;
            if (!best || gap < bestGap) {
                best = l;
                bestGap = gap;
            }
        }
        if (best) {
            best->setBuddy(field);
            if (field->accessibleName().isEmpty())
                field->setAccessibleName(fieldName(best->text()));
        }
    }
}

void linkLabel(QLabel* label, QWidget* field)
{
    if (!label || !field)
        return;
    label->setBuddy(field);
    field->setAccessibleName(fieldName(label->text()));
}

} // namespace tessar
