#include "transfer/TransferSetup.h"

#include "transfer/TransmitWindow.h"
#include "transfer/TransmitWindowLink.h"

namespace TransferSetup {

void connect()
{
    TransmitWindowLink::showAndSend = M_TRN::ShowAndSend;
}

} // namespace TransferSetup
