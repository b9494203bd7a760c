// The program reads and writes whole working files of up to some megabytes
// in every command (a snapshot, a copy without a record, a work file's
// lines). The C library would hand such buffers back to the system when
// they are freed and take fresh zeroed pages for the next one, a page fault
// for every 4 KiB of every command. KeepFreedMemoryForReuse, called once at
// the start of a program, keeps freed memory up to a bound in the process
// for the next command instead.
#pragma once

namespace vernmark {

void KeepFreedMemoryForReuse();

}  // namespace vernmark
