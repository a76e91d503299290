#pragma once

#include "canvas/Bitmap.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <vector>

namespace tessar {

// Design geometry: every control keeps the rectangle and font size it was laid out with at
// 640 x 480, so a screen is always scaled from its design and never from scaled values.
void place(QWidget* widget, int x, int y, int w, int h);
inline void place(QWidget* widget, const QRect& r) { place(widget, r.x(), r.y(), r.width(), r.height()); }
void setDesignFont(QWidget* widget, const Font& font);
// Colour of the text of a label, check box, button or group box caption.
void setTextColour(QWidget* widget, const QColor& colour);

// A raised panel that may show a caption centred in it (the status bar shows the hint so).
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Where the caption is drawn: centred in the panel, or, where that would run under one of
    // the panel's controls, centred in the free stretch between the controls beside it.
    QRect captionRect() const;
    // Panels aligned to the bottom of their parent keep the full width there.
    bool alignBottom = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// Shows a bitmap at an offset; the boards of the screens are painted this way.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);
    void setSource(const Bitmap* bitmap, QPoint offset = {});
    const Bitmap* source() const { return source_; }
    QPoint offset() const { return offset_; }
    // Repaints and offers the texts the bitmap shows to screen readers.
    void refresh();
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Bitmap* source_ = nullptr;
    QPoint offset_;
};

// A one-line edit whose key presses can be filtered: the hook gets each typed character
// (Enter as '\r') and returns it, a replacement, or a null character to swallow it.
// Whenever the field receives the focus (from the program, Tab or a click) its whole text is
// selected, so what the pupil types replaces it.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);
    std::function<QChar(QChar)> onKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Set by a focus that came with a mouse press: that press must not undo the selection.
    bool selectOnClick_ = false;
    QPoint pressedAt_;
};

// A button with a picture above its caption that takes the focus like any button.
class GlyphButton : public QToolButton {
    Q_OBJECT

public:
    explicit GlyphButton(QWidget* parent = nullptr);
    void setGlyph(const QImage& glyph);
    QImage glyph() const { return glyph_; }
    int Tag = 0;

private:
    QImage glyph_;
};

// A group of radio buttons with an item index, laid out in one column.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    int itemCount() const { return int(buttons_.size()); }
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const { return buttons_.at(size_t(index)); }
    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();
    std::vector<QRadioButton*> buttons_;
};

// A picture, optionally stretched over the whole control.
class ImageBox : public QLabel {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);
    void setPicture(const QImage& image);
    QImage picture() const { return image_; }
    bool stretch = true;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// A label that reports clicks (the menu's information labels open the help screen).
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tessar
