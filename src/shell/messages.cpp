#include "messages.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxes::show(Icon icon, const QString &title, const QString &text)
{
    const QMessageBox::Icon boxIcon = icon == Icon::Information ? QMessageBox::Information
                                      : icon == Icon::Warning   ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
    QMessageBox box(boxIcon, titleOrDefault(title), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
