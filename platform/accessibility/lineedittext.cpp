#include "lineedittext.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

namespace {

// Where a piece of text of one boundary type starts: the pieces follow one
// another without gaps from 0 to the text's length.
std::vector<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    std::vector<int> starts;
    switch (boundary) {
    case QAccessible::CharBoundary:
        for (int i = 0; i < length; ++i)
            starts.push_back(i);
        break;
    case QAccessible::WordBoundary:
        // A word runs from its first character to the next word's first,
        // blanks after it included; blanks before the first word belong to it.
        starts.push_back(0);
        for (int i = 0, seenWord = 0; i < length; ++i)
            if (!text[i].isSpace()) {
                if (i > 0 && text[i - 1].isSpace() && seenWord)
                    starts.push_back(i);
                seenWord = 1;
            }
        break;
    case QAccessible::SentenceBoundary:
        // A sentence ends after its full stop, question or exclamation mark
        // and the blanks that follow; "5.5" is one number.
        starts.push_back(0);
        for (int i = 1; i < length; ++i) {
            const QChar before = text[i - 1];
            if (!text[i].isSpace() && before.isSpace()) {
                int j = i - 1;
                while (j > 0 && text[j].isSpace())
                    --j;
                if (text[j] == u'.' || text[j] == u'?' || text[j] == u'!')
                    starts.push_back(i);
            }
        }
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        starts.push_back(0);
        break;
    }
    if (length == 0)
        starts.assign(1, 0);
    return starts;
}

// A line edit as a screen reader reads and edits it. Qt's own interface
// for a QLineEdit answers the same, but loops for ever on a word or
// sentence asked at the end of the text.
class SpokenLineEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit SpokenLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Selection and cursor.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        const int length = characterCount();
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Text.
    QString text(int start, int end) const override
    {
        const QString all = shownText();
        if (end < 0 || end > all.size())
            end = int(all.size());
        if (start < 0 || start >= end)
            return QString();
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        return textPiece(shownText(), offset, boundary, TextPiece::After, start, end);
    }
    int characterCount() const override { return int(shownText().size()); }

    // Where the characters are on the screen, as the edit lays them out
    // from the left of its text area (the program's edits never scroll).
    QRect characterRect(int offset) const override
    {
        const QString all = shownText();
        if (offset < 0 || offset > all.size())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int left = area.left() + metrics.horizontalAdvance(all.left(offset));
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        const QRect local(left, area.top() + (area.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        // The edit's text has one look throughout.
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end)
            *start = *end = -1;
        return QString();
    }

    // Editing.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        all.replace(start, end - start, text);
        edit()->setText(all);
    }

private:
    QString shownText() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }

    QRect textArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        QRect area = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        return area.marginsRemoved(margins).adjusted(2, 0, -2, 0); // the edit's own two pixels each side
    }
};

} // namespace

QAccessibleInterface* spokenLineEdit(QLineEdit* edit)
{
    return new SpokenLineEdit(edit);
}

QString textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextPiece which,
                  int* start, int* end)
{
    const int length = int(text.size());
    *start = *end = -1;
    if (offset < 0 || offset > length)
        return QString();
    const std::vector<int> starts = pieceStarts(text, boundary);
    const int count = int(starts.size());
    auto pieceEnd = [&](int i) { return i + 1 < count ? starts[std::size_t(i) + 1] : length; };
    // The piece holding offset. At the very end a character boundary finds
    // nothing there, the others the last piece.
    int at = 0;
    while (at + 1 < count && starts[std::size_t(at) + 1] <= offset)
        ++at;
    const bool pastLastCharacter = boundary == QAccessible::CharBoundary && offset == length;
    int piece = at;
    if (pastLastCharacter)
        piece = which == TextPiece::At ? count : which == TextPiece::Before ? count - 1 : count + 1;
    else if (which == TextPiece::Before)
        piece = at - 1;
    else if (which == TextPiece::After)
        piece = at + 1;
    if (length == 0 || piece < 0 || piece >= count) {
        // Nothing there: an empty piece where it would start.
        *start = *end = piece < 0 ? 0 : length;
        return QString();
    }
    *start = starts[std::size_t(piece)];
    *end = pieceEnd(piece);
    return text.mid(*start, *end - *start);
}
