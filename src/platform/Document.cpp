/*
 * Keeps the paragraphs of a text and offers each to accessibility clients as a read-only object,
 * registered with Qt when it is first asked for. Those objects hold no text of their own: they
 * keep an index and a guarded pointer, and read text and rectangle from the document at every
 * call. Replacing the paragraphs drops the registered objects first, then swaps the vector, then
 * announces the change.
 */
#include "platform/Document.h"

#include <QPointer>
#include <QStringList>
#include <QWindow>

namespace tessar {

namespace {

// One paragraph of a document for readers: a text at its place, inside the document.
class ParagraphAccess : public QAccessibleInterface {
public:
    ParagraphAccess(const Document* document, int index)
        : document_(document)
        , index_(index)
    {
    }

    // The index is compared with the present number of paragraphs, and a destroyed document fails
    // the first test before its vector is touched.
    bool isValid() const override { return document_ && index_ < int(document_->paragraphs().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return document_ ? document_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        // Qt's query takes a non-const QObject, hence the cast.
        return document_ ? QAccessible::queryAccessibleInterface(const_cast<Document*>(document_.data()))
                         : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? document_->paragraphs()[size_t(index_)].text : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Paragraph rectangles are relative to the document, so only the corner is mapped. With
        // the document at (100, 50) on the screen, a paragraph at (10, 20) is reported at (110,
        // 70), its size unchanged.
        const QRect r = document_->paragraphs()[size_t(index_)].rect;
        return QRect(document_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !document_ || !document_->isVisible();
        return s;
    }

private:
    // Becomes null by itself when the document is destroyed, which the methods above test for.
    QPointer<const Document> document_;
    int index_;
};

} // namespace

Document::Document(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

Document::~Document() { forgetAccess(); }

void Document::forgetAccess()
{
    // An id of 0 marks a paragraph nobody has asked for. Deleting an interface by its id also
    // frees the object, which Qt has owned since its registration.
    for (QAccessible::Id id : access_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    access_.clear();
}

void Document::setParagraphs(std::vector<Paragraph> paragraphs)
{
    // Must come before the new vector: ids are cached by position, and an old one would stand for
    // a different paragraph.
    forgetAccess();
    paragraphs_ = std::move(paragraphs);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

QString Document::text() const
{
    QStringList lines;
    for (const Paragraph& p : paragraphs_)
        lines << p.text;
    return lines.join(QLatin1Char('\n'));
}

QAccessibleInterface* Document::paragraphAccess(int index) const
{
    if (index < 0 || index >= int(paragraphs_.size()))
        return nullptr;
    // Fills the cache with zeros on the first request after a change and does nothing later. It
    // precedes the reference below, since resizing can move the elements.
    access_.resize(paragraphs_.size(), 0);
    QAccessible::Id& id = access_[size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new ParagraphAccess(this, index));
    return QAccessible::accessibleInterface(id);
}

} // namespace tessar
