/*
 * Hands out the one registry, built on the first call and shared by all callers.
 */
#include "applications/cinefold/managers/SMILManagerRegistry.h"

namespace applications::cinefold::managers {

SMILManagerRegistry& SMILManagerRegistry::instance()
{
    static SMILManagerRegistry registry;
    return registry;
}

}  // namespace applications::cinefold::managers
