/*
 * Keeps a control's design rectangle and font size beside the scaled ones in use, and extends Qt's
 * widgets with painting, key filtering and texts for screen readers. The scale comes from the
 * Screen that is the widget's window, so a control must stand in its Screen before it is placed or
 * given a font; elsewhere the factor is 1. Setters store the new content and leave the drawing to
 * a later paint event. User actions reach the program through function hooks, which may be left
 * empty.
 */
#include "platform/Controls.h"

#include "canvas/Kleuren.h"
#include "platform/Access.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace tessar {

namespace {
// Names of the dynamic properties that hold the unscaled values.
constexpr const char* kDesignRect = "tessarDesignRect";
constexpr const char* kDesignFont = "tessarDesignFontPx";

// The factor the widget's screen will be fitted with (1 when it is not known yet).
double designScale(const QWidget* widget)
{
    const auto* screen = qobject_cast<const Screen*>(widget->window());
    return screen ? screen->designScale() : 1.0;
}
} // namespace

void place(QWidget* widget, int x, int y, int w, int h)
{
    widget->setGeometry(Screen::scaledRect(QRect(x, y, w, h), designScale(widget)));
    widget->setProperty(kDesignRect, QRect(x, y, w, h));
}

void setDesignFont(QWidget* widget, const Font& font)
{
    // At once at the size it is drawn with: a control measures its text when its font is set,
    // and every size measured costs a font of its own.
    Font drawn = font;
    drawn.pixelSize = Screen::scaledFontSize(font.pixelSize, designScale(widget));
    widget->setFont(toQFont(drawn));
    widget->setProperty(kDesignFont, font.pixelSize);
    // kZwart leaves the palette as it is, so the text keeps the colour it had.
    if (font.colour != kZwart)
        setTextColour(widget, font.colour);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // A disabled control keeps the greyed text of its style, so it does not look enabled.
    QPalette pal = widget->palette();
    // Labels, buttons and edits draw their text with different palette roles, so all three are
    // set.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            pal.setColor(group, role, colour);
    widget->setPalette(pal);
}

Panel::Panel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(captionRect(), Qt::AlignCenter, caption_);
}

// The free stretch is narrowed by the visible children on the caption's height, each counted left
// or right by its centre. With contents 0..399 and a caption 100 wide, the centred place is
// 150..249; a child at 0..179 overlaps that, so left becomes 180 and the caption moves to
// 240..339.
QRect Panel::captionRect() const
{
    const QRect area = contentsRect();
    const QFontMetrics fm(font());
    const QSize size(fm.horizontalAdvance(caption_), fm.height());
    const QRect centred = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, area);
    int left = area.left();
    int right = area.right();
    bool covered = false;
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        // isVisibleTo also answers for a panel that is itself still hidden, where isVisible would
        // be false for every child.
        if (!child->isVisibleTo(this) || g.bottom() < centred.top() || g.top() > centred.bottom())
            continue;
        // A child beside the caption narrows the stretch too, but only a real overlap makes the
        // caption leave the centre.
        covered = covered || g.intersects(centred);
        if (g.center().x() < area.center().x())
            left = std::max(left, g.right() + 1);
        else
            right = std::min(right, g.left() - 1);
    }
    if (!covered || right <= left)
        return centred;
    return QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size,
        QRect(QPoint(left, area.top()), QPoint(right, area.bottom())));
}

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PaintBox::setSource(const Bitmap* bitmap, QPoint offset)
{
    // Only the pointer is kept: the bitmap must outlive its use here, and drawing on it needs a
    // refresh to show.
    source_ = bitmap;
    offset_ = offset;
    refresh();
}

void PaintBox::refresh()
{
    if (source_)
        setAccessibleDescription(spokenText(*source_));
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // Screen readers hear what the board shows now, in lines of words.
    if (source_) {
        const QString tekst = spokenText(*source_);
        if (tekst != accessibleDescription())
            setAccessibleDescription(tekst);
    }
    QPainter p(this);
    if (source_ && !source_->isEmpty())
        p.drawImage(offset_, source_->image());
    // The hook runs after the image, so it draws on top of it, and it runs without a source as
    // well.
    if (onPaint)
        onPaint(p);
}

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Returning from a context menu keeps the selection the pupil made.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // The focus event comes before the press that caused it, so the flag is ready when
    // mousePressEvent runs.
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
    selectAll();
}

void Edit::mousePressEvent(QMouseEvent* event)
{
    // The base class puts the cursor at the click and drops the selection, so selectAll has to
    // follow it.
    QLineEdit::mousePressEvent(event);
    pressedAt_ = event->position().toPoint();
    if (selectOnClick_)
        selectAll();
}

// A shorter move leaves the flag set and the release selects everything again. With a drag
// distance of 10, a move of 6 right and 5 down counts as 11 and starts a selection of the pupil's
// own.
void Edit::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging after the click that gave the focus selects from the drag as usual.
    if (selectOnClick_ && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
        selectOnClick_ = false;
    QLineEdit::mouseMoveEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnClick_)
        selectAll();
    // From here on a click in the focused field just places the cursor.
    selectOnClick_ = false;
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    if (!onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Stays null for keys that go past the hook: arrows, combinations with Ctrl or Alt, and texts
    // longer than one UTF-16 unit.
    QChar typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QLatin1Char('\r');
    else if (event->text().size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        typed = event->text().at(0);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar result = onKeyPress(typed);
    if (result.isNull()) {
        event->accept();
        return;
    }
    // The replacement goes in through insert, which also replaces the selected text; passing the
    // event on as well would add the typed character too.
    if (result != typed) {
        insert(QString(result));
        event->accept();
        return;
    }
    // An Enter the hook lets through ends here: the base class does not see it, so returnPressed
    // is not emitted.
    if (typed == QLatin1Char('\r')) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

GlyphButton::GlyphButton(QWidget* parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
}

void GlyphButton::setGlyph(const QImage& glyph)
{
    glyph_ = glyph;
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    setIconSize(glyph.size());
    // The style follows the text as it is now, so a caption has to be set before the glyph.
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
{
}

void RadioGroup::setItems(const QStringList& items)
{
    // The buttons go at once, so setItems must not be called from onClick, which runs inside a
    // button's own signal.
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    for (const QString& item : items) {
        auto* b = new QRadioButton(item, this);
        b->setAccessibleName(item.trimmed());
        // clicked does not fire for setChecked, so setItemIndex changes the choice without calling
        // onClick.
        QObject::connect(b, &QRadioButton::clicked, this, [this] {
            if (onClick)
                onClick();
        });
        buttons_.push_back(b);
    }
    layoutItems();
}

int RadioGroup::itemIndex() const
{
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return int(i);
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range is ignored; -1 does not clear the choice.
    if (index >= 0 && index < itemCount())
        buttons_[size_t(index)]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::layoutItems()
{
    if (buttons_.empty())
        return;
    // Items share the height under the caption equally, as a classic radio group lays them out.
    const int top = fontMetrics().height();
    // With height 124, a font height of 20 and four items the step is (124 - 20 - 4) / 4 = 25,
    // giving tops 20, 45, 70 and 95. The minimum of 1 covers a group not yet given a size.
    const int step = std::max(1, (height() - top - 4) / int(buttons_.size()));
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(8, top + int(i) * step, std::max(1, width() - 16), step);
}

ImageBox::ImageBox(QWidget* parent)
    : QLabel(parent)
{
}

void ImageBox::setPicture(const QImage& image)
{
    image_ = image;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    // Stretching fills the control without keeping the picture's proportions; otherwise it is
    // drawn at its own size from the top left.
    if (stretch)
        p.drawImage(rect(), image_);
    else
        p.drawImage(0, 0, image_);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button counts. The base class is called afterwards, so the hook must not delete
    // this control.
    if (onClick)
        onClick();
    QLabel::mousePressEvent(event);
}

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // As in ImageBox, the label must still exist when the hook returns.
    if (onClick)
        onClick();
    QLabel::mousePressEvent(event);
}

} // namespace tessar
