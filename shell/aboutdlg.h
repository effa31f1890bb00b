#pragma once

#include <QDialog>

// The About box: the icon, the program's name and version, the version it was built as, its
// licence, and OK.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
