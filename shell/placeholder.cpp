// Placeholder so the shell library is never empty.
