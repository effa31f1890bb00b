#include "aboutdlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "appicon.h"
#include "kelda/version.h"

namespace {

// Places in dialog units: a quarter of the font's average character width across, an eighth of
// its height down, so that the box keeps its proportions with any font.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFontMetrics& metrics)
        : m_nBaseX(metrics.averageCharWidth()),
          m_nBaseY(metrics.height())
    {
    }

    QRect Rect(int nLeft, int nTop, int nWidth, int nHeight) const
    {
        return QRect(X(nLeft), Y(nTop), X(nWidth), Y(nHeight));
    }
    int X(int n) const { return (n * m_nBaseX + 2) / 4; }
    int Y(int n) const { return (n * m_nBaseY + 4) / 8; }

private:
    int m_nBaseX;
    int m_nBaseY;
};

constexpr int ICON_SIZE = 32;

const char* const LICENCE_TEXT =
    QT_TRANSLATE_NOOP("CAboutDlg", "Free software under the GNU General Public License, version 3 "
                                   "or later (GPL-3.0-or-later).");

}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("About Kelda"));
    const CDialogUnits units(fontMetrics());
    setFixedSize(units.X(235), units.Y(68));

    auto* pIcon = new QLabel(this);
    pIcon->setPixmap(KeldaIcon().pixmap(ICON_SIZE, ICON_SIZE));
    // The icon keeps its own size, as the platform draws icons.
    pIcon->setGeometry(units.X(11), units.Y(17), ICON_SIZE, ICON_SIZE);

    auto* pText = new QLabel(QStringLiteral("Kelda " KELDA_VERSION), this);
    pText->setTextFormat(Qt::PlainText);
    pText->setGeometry(units.Rect(40, 10, 119, 8));

    // Below the name: the version this program was built as, and its licence.
    auto* pVersion = new QLabel(tr("Version %1").arg(QStringLiteral(KELDA_VERSION)), this);
    pVersion->setTextFormat(Qt::PlainText);
    pVersion->setGeometry(units.Rect(40, 22, 130, 8));
    auto* pLicence = new QLabel(tr(LICENCE_TEXT), this);
    pLicence->setTextFormat(Qt::PlainText);
    pLicence->setWordWrap(true);
    pLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLicence->setGeometry(units.Rect(40, 34, 130, 28));

    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setGeometry(units.Rect(178, 7, 50, 14));
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}
