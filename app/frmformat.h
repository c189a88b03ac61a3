#pragma once
// The New Tournament dialog: ten bracket choices in two columns.
#include <QDialog>

class QRadioButton;

namespace quillon {

class FrmFormat : public QDialog {
    Q_OBJECT
public:
    explicit FrmFormat(QWidget* parent = nullptr);
    void reset();  // option 1 selected, as on every opening
    QRadioButton* option(int k) const { return m_options[k - 1]; }
    void accept() override;

signals:
    void chosen(const QString& templateName);

private:
    QRadioButton* m_options[10] = {};
};

}  // namespace quillon
