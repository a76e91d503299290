#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace tessar {

// A paragraph of a document: its text and where it stands on the screen.
struct Paragraph {
    QString text;
    QRect rect;
};

// A text that its screen paints itself (a help page), offered to readers as a document of
// paragraphs, one after another, each at the place where the pupil sees it. It paints
// nothing and takes no clicks; the paragraphs are no controls of their own.
class Document : public QWidget {
    Q_OBJECT

public:
    explicit Document(QWidget* parent);
    ~Document() override;

    void setParagraphs(std::vector<Paragraph> paragraphs);
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    // The paragraphs' texts, one per line.
    QString text() const;

    // What readers know of paragraph `index`, made once and kept until the paragraphs change.
    QAccessibleInterface* paragraphAccess(int index) const;

private:
    void forgetAccess();

    std::vector<Paragraph> paragraphs_;
    mutable std::vector<QAccessible::Id> access_;
};

} // namespace tessar
