#include "engine/storage/DiskSteps.h"

#include <signal.h>
#include <unistd.h>

namespace orvandel::DiskSteps {
namespace {

int counted = 0;
int killing = 0;

}  // namespace

void KillAt(int n) {
    counted = 0;
    killing = n;
}

int Count() { return counted; }

void Step() {
    // SIGKILL rather than an exit, so that no handler, buffer or destructor of this process has a say.
    if (++counted == killing) kill(getpid(), SIGKILL);
}

}  // namespace orvandel::DiskSteps
