/*
 * Installs a key-read hook that drops the kept listings, and puts the previous hook back on
 * destruction.
 */
#include "console/run_listings.h"

#include <utility>

RunListings::RunListings(Context& ctx)
    : con_(ctx.con),
      kept_(ctx.files),
      previous_(con_.BeforeKeyRead([&files = ctx.files] { files.ForgetListings(); })) {}

RunListings::~RunListings() { con_.BeforeKeyRead(std::move(previous_)); }
