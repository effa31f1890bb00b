/*
 * Lays out the guide's window and searches its page. The text's own cursor is the record of the
 * last place found: the find field, Next, Previous and their shortcuts end in Find, which goes on
 * from the selection and leaves the new place selected. Typing first passes through OnFindEdited,
 * which pulls the cursor back so that the current place is tried again.
 */
#include "handbook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The page in the window's language: each translation names its own page.
const char* const HANDBOOK_PAGE = QT_TRANSLATE_NOOP("CHandbook", "qrc:/handbook/handbook.html");

}  // namespace

CHandbook::CHandbook(QWidget* pParent)
    : QWidget(pParent, Qt::Window),
      m_pText(new QTextBrowser(this)),
      m_pFind(new QLineEdit(this)),
      m_pFindResult(new QLabel(this))
{
    setWindowTitle(tr("Kelda Handbook"));
    m_pText->setAccessibleName(tr("Handbook"));
    m_pText->setOpenLinks(true);
    m_pText->setOpenExternalLinks(false);
    // The page follows the translator installed when the window is built; with no translation, tr
    // gives back the marked address itself.
    m_pText->setSource(QUrl(tr(HANDBOOK_PAGE)));

    auto* pFindLabel = new QLabel(tr("&Find:"), this);
    pFindLabel->setBuddy(m_pFind);
    m_pFind->setPlaceholderText(tr("a word of the handbook"));
    m_pFind->setClearButtonEnabled(true);
    auto* pPrevious = new QPushButton(tr("&Previous"), this);
    auto* pNext = new QPushButton(tr("&Next"), this);
    for (QPushButton* pButton : {pPrevious, pNext})
        pButton->setAutoDefault(false);
    auto* pFindRow = new QHBoxLayout;
    pFindRow->addWidget(pFindLabel);
    pFindRow->addWidget(m_pFind, 1);
    pFindRow->addWidget(pPrevious);
    pFindRow->addWidget(pNext);
    pFindRow->addWidget(m_pFindResult);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pFindRow);
    pLayout->addWidget(m_pText, 1);

    const auto findNext = [this] { Find(m_pFind->text()); };
    const auto findPrevious = [this] { Find(m_pFind->text(), true); };
    connect(m_pFind, &QLineEdit::textEdited, this, &CHandbook::OnFindEdited);
    connect(m_pFind, &QLineEdit::returnPressed, this, findNext);
    connect(pNext, &QPushButton::clicked, this, findNext);
    connect(pPrevious, &QPushButton::clicked, this, findPrevious);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, findNext);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            findPrevious);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_pFind->setFocus(Qt::ShortcutFocusReason);
        m_pFind->selectAll();
    });
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    resize(760, 720);
}

bool CHandbook::Find(const QString& strText, bool bBackward)
{
    // Cleared ahead of the empty check, so that emptying the field also takes away an old message.
    m_pFindResult->clear();
    if (strText.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        bBackward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_pText->find(strText, flags))
        return true;
    // Round the end of the text, to the place nearest the other end.
    const QTextCursor before = m_pText->textCursor();
    // The search starts at the cursor, so from here the second try covers the whole text. If the
    // only place is already selected, the first try fails and this one finds it again, which
    // counts as found.
    QTextCursor cursor = before;
    cursor.movePosition(bBackward ? QTextCursor::End : QTextCursor::Start);
    m_pText->setTextCursor(cursor);
    if (m_pText->find(strText, flags))
        return true;
    // Nowhere: the reader stays where they were.
    m_pText->setTextCursor(before);
    m_pFindResult->setText(tr("Not found"));
    return false;
}

QString CHandbook::GetFindResult() const { return m_pFindResult->text(); }

void CHandbook::OnFindEdited()
{
    QTextCursor cursor = m_pText->textCursor();
    // Collapses the selection to its start. With "bun" selected from 100 to 103, a further "n"
    // searched from 103 would miss this place; from 100 it matches again and the selection grows
    // to 104.
    cursor.setPosition(cursor.selectionStart());
    m_pText->setTextCursor(cursor);
    Find(m_pFind->text());
}
