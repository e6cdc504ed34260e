#pragma once

#include "platform/state/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"

#include <memory>

namespace kestrio {

class Clock;

// The documents cache; made anew with the API facade, so at every log-in and
// log-out, and disposed with it.
extern const Provider<std::shared_ptr<DocumentsRepository>> documentsRepositoryProvider;

// The delivered items; made anew with the API facade (log-in, log-out) and
// disposed before.
extern const Provider<std::shared_ptr<ProductRepository>> productRepositoryProvider;

// The clock both repositories measure ages with; tests override it.
extern const Provider<std::shared_ptr<Clock>> repositoryClockProvider;

} // namespace kestrio
