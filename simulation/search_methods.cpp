/*
 * Keeps one chosen set of search methods: set_search_methods replaces it, search_methods reads it,
 * and every entry starts as Game.
 */
#include "simulation/search_methods.h"

namespace {
SearchMethods chosen;
}  // namespace

void set_search_methods(const SearchMethods& methods) {
    chosen = methods;
}

const SearchMethods& search_methods() {
    return chosen;
}
