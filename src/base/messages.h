#pragma once

#include <QString>
#include <QStringList>

// Modal message boxes with one OK button. The program shows them with QMessageBox; tests
// record them instead, so that nothing waits for a click.
class Messages
{
public:
    enum class Icon { Information, Warning, Error };

    virtual ~Messages() = default;
    // Shows the box and returns when the child has pressed OK. An empty title shows "Korvalinde".
    virtual void show(Icon icon, const QString &title, const QString &text) = 0;

    // Lines of a message are joined with carriage return and line feed.
    static QString joinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }
    static QString titleOrDefault(const QString &title)
    {
        return title.isEmpty() ? QStringLiteral("Korvalinde") : title;
    }
};

class QWidget;

class MessageBoxes : public Messages
{
public:
    void show(Icon icon, const QString &title, const QString &text) override;

    // The window every box belongs to: the desktop places the box over it and keeps it above
    // it. The program's full-screen window names itself here; without it a box belongs to
    // the active window, which Wayland does not always tell.
    static void setOwner(QWidget *window);
    static QWidget *owner();
};

// Keeps every message instead of showing it.
class RecordedMessages : public Messages
{
public:
    struct Message
    {
        Icon icon;
        QString title;
        QString text;
    };
    void show(Icon icon, const QString &title, const QString &text) override
    {
        m_messages.append({icon, titleOrDefault(title), text});
    }
    const QList<Message> &all() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    QList<Message> m_messages;
};
