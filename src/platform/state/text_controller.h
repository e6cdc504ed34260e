#pragma once

#include <QObject>
#include <QString>

namespace kestrio {

// The text of a field, held by a state holder so that it outlives the view:
// the view binds its field to it both ways. Only a change of the text is
// announced; moving the caret is none.
class TextController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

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
