/*
 * Sends names through one program-wide function; empty text skips it.
 */
#include "spokenform.h"

namespace {
QString (*s_form)(const QString &) = nullptr;
}

QString Accessibility::spoken(const QString &text)
{
    return s_form && !text.isEmpty() ? s_form(text) : text;
}

void Accessibility::setSpokenForm(QString (*form)(const QString &))
{
    s_form = form;
}
