#pragma once

namespace orvandel {

/// Registers, once a process, a layer over SQLite's default file system that tells `DiskSteps` of each write, sync,
/// truncation and deletion before passing it on. Gives its name, under which a database opens on it; others, such as
/// the server's in a test, stay uncounted.
const char* InstallCountingVfs();

}  // namespace orvandel
