#pragma once

#include <QWidget>

class QLabel;

namespace kestrio {

// A label in light italic above its value, as the settings show the customer's data.
class SettingsInformationLabel : public QWidget {
    Q_OBJECT

public:
    SettingsInformationLabel(const QString &label, const QString &value, QWidget *parent = nullptr);

    void setValue(const QString &value);
    QString label() const;
    QString value() const;

private:
    QLabel *m_label;
    QLabel *m_value;
};

} // namespace kestrio
