// Placeholder so the nature library is never empty.
