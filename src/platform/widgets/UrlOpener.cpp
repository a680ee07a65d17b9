/*
 * Hands out the installed opener when one is set. Otherwise it uses a static desktop opener, which
 * refuses invalid addresses before passing them to QDesktopServices.
 */
#include "platform/widgets/UrlOpener.h"

#include <QDesktopServices>

namespace {
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& address) override { return address.isValid() && QDesktopServices::openUrl(address); }
};

UrlOpener* installed = nullptr;
} // namespace

UrlOpener& urlOpener()
{
    static DesktopUrlOpener desktop;
    return installed ? *installed : desktop;
}

UrlOpener* installUrlOpener(UrlOpener* replacement)
{
    UrlOpener* previous = installed;
    installed = replacement;
    return previous;
}
