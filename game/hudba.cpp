/*
 * Gives the player the window's sound service and the dealer its question controls.
 */
#include "game/hudba.h"

#include "game/hra_form.h"

namespace zk {

Hudba::Hudba(HraForm& hra)
    : player(hra.services().sound),
      dealer_(DealTargets{hra.otaz, hra.aa, hra.bb, hra.cc, hra.dd, hra.napub, hra.telefon}, hra.services().random) {}

}  // namespace zk
