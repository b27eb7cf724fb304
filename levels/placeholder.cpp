// Placeholder so the levels library is never empty.
