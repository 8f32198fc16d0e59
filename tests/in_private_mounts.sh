#!/bin/sh
# Runs a test program in a mount namespace of its own with private propagation,
# so a tmpfs the test mounts is never seen by the host and goes when the test
# ends, even when it dies mid-way; XIANLU_TEST_PRIVATE_MOUNTS=1 tells the test
# it may mount. Where unshare is missing or refused, the
# program runs as it is and its mounting tests skip.
if command -v unshare >/dev/null 2>&1 && unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private env XIANLU_TEST_PRIVATE_MOUNTS=1 "$@"
fi
exec "$@"
