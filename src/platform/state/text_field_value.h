#pragma once

#include <QObject>
#include <QString>

namespace kestrio {

// The text of one text field, owned by a state holder so that it survives the
// view; the view shows it and writes back what the user types or commits. Only
// a change of the text is announced; moving the caret is none.
class TextFieldValue : public QObject {
    Q_OBJECT
public:
    explicit TextFieldValue(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        Q_EMIT textChanged(m_text);
    }

Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QString m_text;
};

} // namespace kestrio
