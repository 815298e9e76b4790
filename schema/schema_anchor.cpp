// Anchor for the embedded schema resources.
