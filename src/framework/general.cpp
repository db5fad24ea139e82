/*
 * Forwards to closeAll(), which holds back lastScreenClosed until its loop is done.
 */
#include "general.h"

#include "navigator.h"

namespace Algemeen {

void SluitAlles(Navigator &navigator)
{
    navigator.closeAll();
}

} // namespace Algemeen
