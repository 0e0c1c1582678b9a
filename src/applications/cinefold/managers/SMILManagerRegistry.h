#pragma once

#include "applications/cinefold/managers/ISMILManager.h"

#include <memory>

namespace applications::cinefold::managers {

// The holder of the process's one sequence manager; empty unless a host puts one in.
class SMILManagerRegistry {
public:
    static SMILManagerRegistry& instance();

    const ISMILManagerPtr& smil() const { return m_smil; }
    void setSmil(ISMILManagerPtr value) { m_smil = std::move(value); }

private:
    SMILManagerRegistry() = default;

    ISMILManagerPtr m_smil;
};

}  // namespace applications::cinefold::managers
