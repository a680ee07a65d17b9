#pragma once

// Registers the "Phantom Banks" window behind window code 508 and the main
// window's "Phantom Program Banks" item.
namespace PhantomWindowSetup {

void connect();

} // namespace PhantomWindowSetup
